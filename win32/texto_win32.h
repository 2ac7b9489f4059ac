#pragma once

#include <string>
#include <string_view>

// The program's texts are UTF-8; Windows' wide functions take UTF-16.
std::wstring Ancho(std::string_view utf8);
std::string Utf8(std::wstring_view ancho);
