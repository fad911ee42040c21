#include "tecla_windows.h"

#if defined(_WIN32)
#include <windows.h>
#else
// The Windows virtual-key codes, so that the rule builds and is tested here.
enum : unsigned short {
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_CAPITAL = 0x14,
  VK_SNAPSHOT = 0x2C,
  VK_LWIN = 0x5B,
  VK_RWIN = 0x5C,
  VK_NUMLOCK = 0x90,
  VK_SCROLL = 0x91,
  VK_LSHIFT = 0xA0,
  VK_RSHIFT = 0xA1,
  VK_LCONTROL = 0xA2,
  VK_RCONTROL = 0xA3,
  VK_LMENU = 0xA4,
  VK_RMENU = 0xA5,
};
#endif

namespace {

bool so_modifica(unsigned short codigo) {
  switch (codigo) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:  // Alt
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL:  // Caps Lock
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_PAUSE:
    case VK_SNAPSHOT:  // Print Screen
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool encerra_espera(const evento &e) { return e.tecla && e.descida && !so_modifica(e.codigo); }
