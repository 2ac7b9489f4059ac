#pragma once

#include <QImage>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <string_view>

// The windows' pictures as pixels compiled into the program (premultiplied ARGB32), written by
// the build from the files the designs name.
struct ImagenIncrustada {
    std::string_view archivo; // as the design names it
    int ancho, alto;
    bool transparencia;
    const std::uint32_t* pixeles;
};

extern const ImagenIncrustada ImagenesIncrustadas[];
extern const std::size_t NumeroImagenesIncrustadas;

// Every image of that file, sharing the compiled pixels; empty for a file the build did not read.
QList<QImage> ImagenesDe(std::string_view archivo);
