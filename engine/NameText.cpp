#include "NameText.h"

namespace NameText {

namespace {
constexpr char16_t replacement = u'\uFFFD';

bool breaksLikeSpace(char32_t c)
{
    // Tab, line feed, vertical tab, form feed, carriage return, next line, line and paragraph separators.
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Format characters that only shape what they stand in: the two joiners of
// letters and emoji, and the tags of subdivision flags.
bool onlyShapes(char32_t c)
{
    return c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F);
}
} // namespace

QString visible(const QString &name)
{
    QString out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < n && name.at(i + 1).isLowSurrogate()) {
            const char32_t ucs = QChar::surrogateToUcs4(c, name.at(i + 1));
            if (QChar::category(ucs) == QChar::Other_Format && !onlyShapes(ucs)) {
                out.append(replacement);
            } else {
                out.append(c);
                out.append(name.at(i + 1));
            }
            ++i;
            continue;
        }
        const char32_t ucs = c.unicode();
        if (breaksLikeSpace(ucs)) {
            out.append(u' ');
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Surrogate: // a surrogate without its partner
            out.append(onlyShapes(ucs) ? c : QChar(replacement));
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QString isolated(const QString &name)
{
    return QChar(u'\u2068') + visible(name) + QChar(u'\u2069');
}

} // namespace NameText
