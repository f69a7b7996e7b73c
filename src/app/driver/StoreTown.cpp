/*
 * Stores each top-level record of the document as JSON text under its key with "Data" added, so
 * "Quest" goes to "QuestData", then flushes.
 */
#include "app/driver/StoreTown.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "platform/store/PreferenceStore.h"

void StoreTown(const std::filesystem::path& file) {
    PreferenceStore& store = PreferenceStore::Instance();
    const auto document = nlohmann::ordered_json::parse(ReadFile(file));
    for (const auto& record : document.items()) store.SetString(record.key() + "Data", record.value().dump());
    store.Flush();
}
