#include "terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace processo {

Pseudoterminal::Pseudoterminal() {
  mestre_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char caminho[PATH_MAX];
  if (mestre_ < 0 || grantpt(mestre_) != 0 || unlockpt(mestre_) != 0 ||
      ptsname_r(mestre_, caminho, sizeof caminho) != 0)
    throw std::runtime_error("posix_openpt");
  nome_ = caminho;
  escravo_ = open(caminho, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (escravo_ < 0) throw std::runtime_error("open");
  tela_ = Leitura(mestre_);
}

Pseudoterminal::~Pseudoterminal() {
  close(escravo_);
  desliga();
}

termios Pseudoterminal::modo() const {
  termios agora{};
  tcgetattr(escravo_, &agora);
  return agora;
}

void Pseudoterminal::poe_modo(const termios &modo) { tcsetattr(escravo_, TCSANOW, &modo); }

void Pseudoterminal::desliga() {
  if (mestre_ >= 0) close(mestre_);
  mestre_ = -1;
}

}  // namespace processo
