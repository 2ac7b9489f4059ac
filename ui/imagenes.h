#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>

// Decoders for the two picture formats that the windows carry, so that showing them needs none
// of Qt's image-format plugins: finding and loading those (the plugin folder read, three
// libraries opened) cost the start-up more than decoding the pictures does. Each returns a null
// image for data it cannot read whole.
namespace imagenes {

// The first image of a GIF (87a or 89a): global or local colour table, interlaced or not, a
// transparent colour from its graphic control extension. RGB32, or ARGB32 with a transparent
// colour; an image that does not cover the whole logical screen is not read.
QImage LeerGif(QByteArrayView datos);

// Every image of a Windows icon with 1, 4 or 8 bits per pixel and its AND mask, as premultiplied
// ARGB32 with the masked pixels transparent. Empty if any of them cannot be read.
QList<QImage> LeerIco(QByteArrayView datos);

} // namespace imagenes
