/*
 * Turns a conversation's enum name into its line count and text keys, and parses the text found
 * there into a cue.
 */
#include "goals/conversation/Cue.h"

#include <fmt/format.h>

#include "foundation/text/StrUtil.h"
#include "foundation/text/Terms.h"
#include "model/customers/Conversations.h"

int Cue::CountIn(eConversation conversation) {
    // The name carries the count: Greeting_5 would have five lines, under the keys Greeting_1 to
    // Greeting_5. A name that ends in no number counts 0.
    return ParseNumber<int>(Split(EnumName(conversation), '_').back()).value_or(0);
}

std::optional<Cue> Cue::Read(eConversation conversation, int line) {
    const std::string key = fmt::format("{}_{}", Split(EnumName(conversation), '_').front(), line);
    const std::string* cue = Terms::Instance().Find(key);
    return cue ? Parse(*cue) : std::nullopt;
}

std::optional<Cue> Cue::Parse(std::string_view cue) {
    const auto fields = Split(cue, '&');
    const bool isChoice = !fields.empty() && fields[0] == "Select";
    // A choice needs a fourth field for its second answer, as in "Select&Right&A&B".
    if (fields.size() < (isChoice ? 4u : 3u) || fields[0] == "Fade") return std::nullopt;

    // Any side other than "Left" or "Right" is read as both.
    Cue read{.Side = fields[1] == "Left"    ? eDir::Left
                     : fields[1] == "Right" ? eDir::Right
                                            : eDir::Both,
             .Text = StrUtil::ToI2(fields[2])};
    // Speakers stays empty here, which is what IsChoice tests.
    if (isChoice) {
        read.SecondText = StrUtil::ToI2(fields[3]);
    } else {
        for (const std::string_view speaker : Split(fields[0], '^')) read.Speakers.emplace_back(speaker);
    }
    return read;
}
