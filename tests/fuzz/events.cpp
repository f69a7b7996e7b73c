// A hosted database's event stream for a listened node: any bytes, cut anywhere, must leave the stream in the same
// state, and what it reports must be JSON that the game's listeners can read.
// The first byte chooses how the rest is cut; the rest is the stream.

#include <nlohmann/json.hpp>

#include "foundation/util/Util.h"
#include "platform/cloud/CloudRequest.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/hosted/EventStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    EventStream whole;
    whole.Feed(bytes);

    // As the listener reads it: what each piece changed goes on as JSON text.
    EventStream cut;
    for (size_t at = 0; at < bytes.size() && cut.State() == EventStream::eState::Open; at += piece) {
        cut.Feed(bytes.substr(at, piece));
        if (!cut.TakeChange()) continue;
        const CloudResult reported{.Json = JsonTree::Dump(cut.Value())};
        if (!nlohmann::ordered_json::accept(reported.Json)) std::abort();
        // The forced version and the other device's id are read as texts.
        Util::GetVersionNeedUpdate("1.0.0", reported.Text());
    }

    if (cut.State() != whole.State() || cut.Value() != whole.Value()) std::abort();
    return 0;
}
