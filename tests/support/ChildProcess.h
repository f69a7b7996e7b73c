/*
 * Starts a program in its constructor and kills it in its destructor; copying is barred, since two
 * owners would kill the same process id.
 */
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

/// A program that runs for as long as this object lives.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> words) {
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        // execvp reads the list up to a null pointer.
        arguments.push_back(nullptr);
        _id = fork();
        if (_id != 0) return;
        // Ends the child even if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        // A failed fork leaves -1, and kill would take that to mean every process it may signal.
        // Waiting afterwards leaves no zombie.
        if (_id > 0 && kill(_id, SIGKILL) == 0) waitpid(_id, nullptr, 0);
    }

private:
    pid_t _id;
};
