#include "management/floors/Pager.h"

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

namespace {

constexpr Color SELECTED_MARK{0.403f, 0.133f, 0.109f};
constexpr Color OTHER_MARK = Color::Hex(0xDEC9B9);

}  // namespace

void Pager::Bind(Binder& bind) {
    BIND(btn_prevFS, btn_nextFS, img_fsSelectMarks);
}

void Pager::Show(int page, bool hasNext) {
    btn_prevFS->SetActive(page > 0);
    btn_nextFS->SetActive(hasNext);
    for (int i = 0; Image * mark : img_fsSelectMarks) mark->Tint = i++ == page ? SELECTED_MARK : OTHER_MARK;
}
