/*
 * Shows the position among the pages by hiding arrows that lead nowhere and tinting one mark.
 */
#include "management/floors/Pager.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "presentation/widgets/Marks.h"

void Pager::Bind(Binder& bind) {
    BIND(btn_prevFS, btn_nextFS, img_fsSelectMarks);
}

void Pager::Show(int page, bool hasNext) {
    btn_prevFS->SetActive(page > 0);
    btn_nextFS->SetActive(hasNext);
    // Marks count from 0, so page 2 lights the third.
    for (int i = 0; Image * mark : img_fsSelectMarks)
        mark->Tint = i++ == page ? Util::color_markSelect : Util::color_markNoneSelect;
}
