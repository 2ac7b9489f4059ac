#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// WCAG's contrast ratio of two colours, from 1 (none) to 21: the tests' own yardstick for what a
// user can tell apart.
inline double Contraste(const QColor& a, const QColor& b)
{
    auto luminancia = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
