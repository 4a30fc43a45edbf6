// Faces by family, and text measured in them.
#include "qt/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace {

// Looked up once per list of families: the font database is slow to ask.
const QString& installedFamily(const FontSpec& spec)
{
    static std::map<std::pair<std::vector<std::string>, GenericFamily>, QString> found;
    const auto key = std::make_pair(spec.families, spec.generic);
    if (const auto it = found.find(key); it != found.end())
        return it->second;
    QString family;
    for (const std::string& name : spec.families) {
        if (QFontDatabase::hasFamily(QString::fromStdString(name))) {
            family = QString::fromStdString(name);
            break;
        }
    }
    if (family.isEmpty()) {
        QFont generic;
        generic.setStyleHint(spec.generic == GenericFamily::Serif ? QFont::Serif : QFont::SansSerif);
        family = generic.defaultFamily();
    }
    return found.emplace(key, family).first->second;
}

class QtTextMeasure : public TextMeasure {
public:
    [[nodiscard]] double advance(std::string_view text, const FontSpec& font, int pixelSize) const override
    {
        return metricsOf(font, pixelSize)
            .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    [[nodiscard]] FontMetrics metrics(const FontSpec& font, int pixelSize) const override
    {
        const QFontMetricsF& metrics = metricsOf(font, pixelSize);
        return {metrics.ascent(), metrics.descent()};
    }

private:
    // The last face asked for: a layout measures one face many times, and a
    // font and its metrics are dear to make.
    const QFontMetricsF& metricsOf(const FontSpec& font, int pixelSize) const
    {
        if (!m_metrics || m_font != font || m_pixelSize != pixelSize) {
            m_metrics.emplace(fontOf(font, pixelSize));
            m_font = font;
            m_pixelSize = pixelSize;
        }
        return *m_metrics;
    }

    mutable std::optional<QFontMetricsF> m_metrics;
    mutable FontSpec m_font;
    mutable int m_pixelSize = 0;
};

} // namespace

QFont fontOf(const FontSpec& spec, int pixelSize)
{
    QFont font(installedFamily(spec));
    font.setPixelSize(pixelSize);
    font.setBold(spec.bold);
    return font;
}

const TextMeasure& qtTextMeasure()
{
    static const QtTextMeasure measure;
    return measure;
}
