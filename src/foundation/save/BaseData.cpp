#include "foundation/save/BaseData.h"

#include <utility>

#include "foundation/save/Archive.h"
#include "platform/store/PreferenceStore.h"

std::string BaseData::GetJsonData() {
    return Archive::Write([this](Archive& a) { Fields(a); });
}

bool BaseData::LoadJsonData(std::string_view jsonData) {
    return Archive::Read(jsonData, [this](Archive& a) { Fields(a); });
}

void StoredData::SetJsonData(const std::string& jsonData) const {
    if (!IsSealed) PreferenceStore::Instance().SetString(Key, jsonData);
}

// With nothing readable stored, the record loads its own defaults, so that whatever follows a load still happens.
bool StoredData::LocalLoad() {
    const PreferenceStore& store = PreferenceStore::Instance();
    if (store.HasKey(Key) && LoadJsonData(store.GetString(Key))) return true;
    LoadJsonData(GetJsonData());
    return !store.HasKey(Key);
}
