/*
 * Converts between plain text and paragraphs of runs, with '\n' between paragraphs in both
 * directions.
 */
#include "ui/richtext/RichDocument.h"

namespace ui {

std::string TRichParagraph::Text() const {
    std::string text;
    for (const TRichRun& run : Runs)
        text += run.Text;
    return text;
}

std::string TRichDocument::PlainText() const {
    std::string text;
    for (const TRichParagraph& paragraph : Paragraphs) {
        // Comparing addresses picks out the first paragraph, so '\n' goes only between paragraphs
        // and empty ones still count.
        if (&paragraph != &Paragraphs.front())
            text += '\n';
        text += paragraph.Text();
    }
    return text;
}

TRichDocument PlainDocument(const std::string& text) {
    TRichDocument document;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        // An empty line gets no run: "a\n\nb" gives three paragraphs, the middle one without runs.
        if (end > start)
            document.Paragraphs.back().Runs.push_back({{}, text.substr(start, end - start)});
        document.Paragraphs.emplace_back();
        start = end + 1;
    }
    if (start < text.size())
        document.Paragraphs.back().Runs.push_back({{}, text.substr(start)});
    return document;
}

} // namespace ui
