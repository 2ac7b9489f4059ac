#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Another program's windows, read and driven from outside as Windows UI automation does: texts,
// places, the keyboard focus, and input posted to the window that would receive it.

// Repeats the check until it holds or the time is up, taking in the messages sent to this thread
// meanwhile.
bool Esperar(const std::function<bool()>& condicion, DWORD milisegundos = 10000);

std::string Texto(HWND ventana);
std::wstring Clase(HWND ventana);

// The control's place in the client area of `ventana`, and the client area's place on the screen.
RECT LugarEnCliente(HWND control, HWND ventana);
RECT Cliente(HWND ventana);

// The window with the keyboard focus, and the active window, of that thread; null for none.
HWND Foco(DWORD hilo);
HWND Activa(DWORD hilo);

// A key pressed and released where the thread's focus is: WM_KEYDOWN and WM_KEYUP, as the
// keyboard sends them. Requires a focus.
void Tecla(DWORD hilo, UINT tecla);
// Alt with a letter, where the thread's focus is: the WM_SYSCHAR that Windows makes of it.
void TeclaAlt(DWORD hilo, wchar_t letra);
// A click on a button, as UI automation clicks one (BM_CLICK: the button takes the focus).
void Clic(HWND boton);

// The first visible top-level window of the thread with that class, or null.
HWND VentanaDelHilo(DWORD hilo, const std::wstring& clase);
// The thread's top-level windows, for a report: class, title, visible or not.
std::string DescribirVentanas(DWORD hilo);
// The first child with exactly that text, or null.
HWND HijoConTexto(HWND ventana, const std::string& texto);
