#version 300 es
precision mediump float;

// Writes depth alone.
void main() {}
