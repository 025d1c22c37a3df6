#pragma once
// Documents for the scaling benchmarks: paragraphs of words in two fonts, three sizes and
// four colours, with bold, italic and groups nested three deep, written as rich text and,
// word for word and format for format, as HTML; the same for the same size.

#include <cstdint>
#include <string>

namespace bench {

struct TGeneratedDocument {
    std::string Rtf;
    std::string Html;
};

// As many paragraphs as make the rich text that many bytes long (the last one may go over).
TGeneratedDocument GenerateDocument(int64_t rtfBytes);

} // namespace bench
