#pragma once

#include "contraste.h"

#include <QColor>

// The program's own contrast rule on the colours a test reads off the screen; tst_contraste holds
// the rule to WCAG's figures.
inline double Contraste(const QColor& a, const QColor& b)
{
    auto rgb = [](const QColor& c) {
        return contraste::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
    };
    return contraste::Contraste(rgb(a), rgb(b));
}
