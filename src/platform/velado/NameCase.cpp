/*
 * Compares UTF-8 names with letter case ignored. foldNameCase and the non-ASCII path of
 * compareNames fold through Qt's Unicode case folding. When both names are pure ASCII, they are
 * compared byte by byte after lowering A–Z, with no copy. sameName is compareNames returning 0.
 */
#include "platform/velado/NameCase.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace velado {

namespace {

bool isAscii(const char* s, size_t n)
{
    // A byte with the high bit set belongs to a multi-byte UTF-8 character, so one such byte in
    // either name sends both to full folding.
    return std::all_of(s, s + n,
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

unsigned char asciiLower(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

QByteArray folded(const char* s, size_t n)
{
    return QString::fromUtf8(s, static_cast<qsizetype>(n)).toCaseFolded().toUtf8();
}

} // namespace

std::string foldNameCase(const std::string& text)
{
    return folded(text.data(), text.size()).toStdString();
}

bool sameName(const std::string& a, const std::string& b)
{
    return compareNames(a.data(), a.size(), b.data(), b.size()) == 0;
}

int compareNames(const char* a, size_t aSize, const char* b, size_t bSize)
{
    // Plain ASCII folds to its lower case: the same order as the folded bytes, without a copy.
    if (isAscii(a, aSize) && isAscii(b, bSize)) {
        const size_t n = std::min(aSize, bSize);
        for (size_t i = 0; i < n; ++i) {
            const int d = asciiLower(a[i]) - asciiLower(b[i]);
            if (d != 0)
                return d;
        }
        // When the names are equal up to the shorter length, the shorter sorts first: "ann"
        // against "Anna" gives -1.
        return aSize < bSize ? -1 : (aSize > bSize ? 1 : 0);
    }
    const QByteArray x = folded(a, aSize);
    const QByteArray y = folded(b, bSize);
    const size_t n = static_cast<size_t>(std::min(x.size(), y.size()));
    const int d = std::memcmp(x.constData(), y.constData(), n);
    if (d != 0)
        return d;
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

} // namespace velado
