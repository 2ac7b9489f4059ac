#pragma once

#include "escritorio_x.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// What the tests read of the Windows program from outside Wine: what Wine shows of it where no
// Windows tool can look. Each gives what differs, or an empty text when nothing does.

// The client area's top-left corner inside the window that Wine draws whole, frame included: the
// first pixel of the client area's background colour in the window's rows and columns.
QPoint OrigenCliente(const QImage& pantalla, const QRect& ventana, const QColor& fondo);

// The picture at that place on the screen against the design's picture: the first pixel that
// differs.
QString PixelesDistintos(const QImage& pantalla, QPoint lugar, const QImage& imagen);

// The window's own icon as Wine hands it to the window manager (_NET_WM_ICON), against the design's
// icon file: every pixel's transparency, and the colour of every pixel that is not transparent.
QString IconoDistinto(const EscritorioX& escritorio, const QString& ventana, const QImage& ico);

// Wine has no dynamic annotation (IAccPropServices answers E_NOTIMPL) but writes each call on its
// "fixme+oleacc" debug channel, which is how a screen reader's run sees what the program asks of
// it: the question, the three answers and the score made polite live regions (LiveSetting 1), the
// rating dialog given the dialog's role (18) and a description, and the introduction as the
// button's description. Any other line (an error of Wine's) is a difference too.
QString AnotacionesQueFaltan(const QByteArray& errorDelPrograma);
