#pragma once
// One conversion as both entry points run it: the Yes/No question, then (on Yes) the wait
// cursor, the progress panel in the lent context and the closing message.
#include "municipal/conversion/SourceTheme.h"

#include <string>

namespace vd {
class Dc;
}

enum class ConversionEnd {
    Declined, // the question was answered No
    Finished, // every file was converted (or tried)
    Stopped,  // the end of the program stopped it before every file was converted
};

// Asks `question`; on Yes converts the theme's files of `folder`.
ConversionEnd AskAndConvert(vd::Dc* dc, const std::string& folder, municipal::SourceTheme theme,
                            const std::string& question);
