#pragma once

#include <vector>

class Binder;
class Image;
class Node;

/// Previous and next buttons with a mark for each page.
class Pager {
public:
    void Bind(Binder& bind);
    void Show(int page, bool hasNext);

private:
    Node* btn_prevFS{};
    Node* btn_nextFS{};
    std::vector<Image*> img_fsSelectMarks;
};
