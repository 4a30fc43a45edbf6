// Text measured by the page's canvas.
#include "web/CanvasTextMeasure.h"

#include "web/Clipboard.h"
#include "web/Style.h"

#include <string>

namespace {

class CanvasTextMeasure : public TextMeasure {
public:
    [[nodiscard]] double advance(std::string_view text, const FontSpec& font, int pixelSize) const override
    {
        // A string_view need not end in a zero, which the JavaScript side reads up to, so the text
        // is copied; the copy lives until the call returns.
        return dom_text_advance(std::string(text).c_str(), cssFont(font, pixelSize).c_str());
    }
    [[nodiscard]] FontMetrics metrics(const FontSpec& font, int pixelSize) const override
    {
        FontMetrics metrics;
        dom_font_metrics(cssFont(font, pixelSize).c_str(), &metrics.ascent, &metrics.descent);
        return metrics;
    }
};

} // namespace

const TextMeasure& canvasTextMeasure()
{
    // Holds no state, so one instance, made at the first call, serves every caller.
    static const CanvasTextMeasure measure;
    return measure;
}
