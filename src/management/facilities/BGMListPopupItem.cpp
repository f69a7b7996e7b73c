/*
 * Drives one row of the track list. Init writes the fixed name and length, UpdateUI derives
 * everything else from the music box's saved state, and Update moves the progress bar. Clicks
 * change that state and save it before the row is repainted.
 */
#include "management/facilities/BGMListPopupItem.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/facilities/BGMListData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(BGMListPopupItem);

namespace {

BGMListData& MusicBox() {
    return DataMgr::Instance().InGame->Facility->BGMList;
}

}  // namespace

void BGMListPopupItem::Bind(Binder& bind) {
    BIND(img_BG, slider_time, txt_name, txt_time, txt_openCondition, btn_play, btn_loop, img_loop, _lockObj, _pads);
    BIND_HANDLER(OnClickPlay);
    BIND_HANDLER(OnClickLoop);
    bind.Attribute("idle", _idleColor);
    bind.Attribute("playing", _playingColor);
    bind.Attribute("locked", _lockedColor);
}

void BGMListPopupItem::Init(eBGM idx) {
    _bgmIdx = idx;
    const int seconds = static_cast<int>(SoundMgr::Instance().GetBGMLength(idx));
    txt_name->SetText(StrUtil::ToI2(EnumName(idx)));
    // Whole minutes and the seconds left over, both padded to two digits: 125 seconds reads 02:05.
    txt_time->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void BGMListPopupItem::UpdateUI() {
    const eBGMState state = MusicBox().BGMStates[ToInt(_bgmIdx)];
    const bool locked = state == eBGMState::Lock;
    // A locked track never counts as playing, even if it is the last one selected.
    const bool playing = !locked && MusicBox().LastSelectBGM == _bgmIdx;
    img_BG->Tint = locked ? _lockedColor : playing ? _playingColor : _idleColor;
    _lockObj->SetActive(locked);
    txt_openCondition->SetActive(locked);
    btn_play->SetActive(!locked);
    // The playing track keeps its button, but pressing it again does nothing.
    btn_play->SetInteractable(!playing);
    btn_loop->SetActive(!locked);
    img_loop->SetActive(state == eBGMState::Loop);
    slider_time->SetActive(playing);
    _pads->SetActive(playing);
    if (locked)
        txt_openCondition->SetText(std::string(
            Trim(StrUtil::GetConditionStrs(InfoTableMgr::Instance().BGMInfos[ToInt(_bgmIdx)].OpenConditions))));
}

void BGMListPopupItem::Update() {
    const SoundMgr& sound = SoundMgr::Instance();
    const float length = sound.GetBGMLength(_bgmIdx);
    // UpdateUI activates the slider only on the playing row, so the elapsed time belongs to this
    // track. 30 seconds into a track of 120 gives 0.25; a length of zero is skipped, as it cannot
    // be divided by.
    if (slider_time->IsActive() && length > 0) slider_time->SetValue(sound.GetBGMTime() / length);
}

void BGMListPopupItem::OnClickPlay() {
    // The selection is stored before playback starts because UpdateUI reads LastSelectBGM. The row
    // is not repainted here; the list does that when it hears of the change.
    MusicBox().SelectBGM(_bgmIdx);
    DataMgr::Instance().InGame->LocalSave();
    SoundMgr::Instance().PlayBGM(_bgmIdx);
}

void BGMListPopupItem::OnClickLoop() {
    BGMListData& box = MusicBox();
    // One track always stays in the loop, or nothing could play next.
    if (box.LoopedBGMCnt() <= 1 && box.BGMStates[ToInt(_bgmIdx)] == eBGMState::Loop) return;
    box.SetLoop(_bgmIdx);
    DataMgr::Instance().InGame->LocalSave();
    // Changing the loop does not change the track, so the row repaints itself.
    UpdateUI();
}
