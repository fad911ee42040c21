// The line reader and the bytes it hands out, in process, over scripted raw
// reads: every split of the input into reads, buffers from 1 byte up,
// interrupted and would-block reads, failures, carriage returns and NULs
// anywhere, lines at the limit and past it.

#include "es.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One raw read of the script: bytes, given at most `pedaco` at a time, or a
// failure with this errno.
struct passo {
  std::string bytes;
  int erro = 0;
};

// The script that the raw read plays, and how far it has got.
struct roteiro {
  std::vector<passo> passos;
  std::size_t pedaco = 1;
  std::size_t i = 0;        // the step
  std::size_t feito = 0;    // bytes of it given
  saida *ligada = nullptr;  // must be empty at every read
  int leituras_com_pendente = 0;
};
roteiro atual;

long le_roteiro(int /*fd*/, char *destino, std::size_t n) {
  roteiro &r = atual;
  if (r.ligada != nullptr && r.ligada->n != 0) ++r.leituras_com_pendente;
  if (r.i == r.passos.size()) return 0;  // the end, for as long as asked
  const passo &p = r.passos[r.i];
  if (p.erro != 0) {
    ++r.i;
    return -p.erro;
  }
  const std::size_t k = std::min({n, r.pedaco, p.bytes.size() - r.feito});
  p.bytes.copy(destino, k, r.feito);
  r.feito += k;
  if (r.feito == p.bytes.size()) {
    ++r.i;
    r.feito = 0;
  }
  return static_cast<long>(k);
}

// A descriptor that poll finds ready at once, for the reads that would block.
int pronto() {
  static const int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  return fd;
}

const std::size_t tamanhos[] = {1, 2, 3, 15, 16, 17, 31, 32, 64};

std::size_t maior_passo(const std::vector<passo> &passos) {
  std::size_t m = 1;
  for (const passo &p : passos) m = std::max(m, p.bytes.size());
  return m;
}

const std::string longa = "(longa)";

TEST(LeLinha, GivesEachLineWhateverTheReads) {
  const std::string nul(1, '\0');
  struct Caso {
    int line;
    std::vector<passo> leituras;
    std::size_t max;
    std::vector<std::string> linhas;  // until fim; "(longa)" for a line refused
    int erro;                         // at fim
  };
  const Caso casos[] = {
      {__LINE__, {{"123\n456\n"}}, 8, {"123", "456"}, 0},
      {__LINE__, {}, 8, {}, 0},
      {__LINE__, {{"\n\n"}}, 8, {"", ""}, 0},
      // A last line without a line feed is a line, carriage returns alone too.
      {__LINE__, {{"123\n456"}}, 8, {"123", "456"}, 0},
      {__LINE__, {{"123\n\r"}}, 8, {"123", ""}, 0},
      // Carriage returns are dropped wherever they stand.
      {__LINE__, {{"\r1\r2\r\n\r\n3\r"}}, 8, {"12", "", "3"}, 0},
      {__LINE__, {{"\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r1\n"}}, 8, {"1"}, 0},
      {__LINE__, {{"12345678901234\r\n"}}, 15, {"12345678901234"}, 0},
      // A NUL is a blank.
      {__LINE__, {{"1" + nul + "2\n" + nul + "\n"}}, 8, {"1 2", " "}, 0},
      // The limit, at each side, carriage returns not counted.
      {__LINE__, {{"1234\n12345\n12\r\r34\r\n"}}, 4, {"1234", longa, "1234"}, 0},
      {__LINE__, {{"12345678901234\n123456789012345\n"}}, 14, {"12345678901234", longa}, 0},
      {__LINE__, {{"123456789012345\n1234567890123456\n"}}, 15, {"123456789012345", longa}, 0},
      {__LINE__, {{"1234567890123456\n12345678901234567\n"}}, 16, {"1234567890123456", longa}, 0},
      {__LINE__, {{"123456\nab\n123456"}}, 4, {longa, "ab", longa}, 0},
      {__LINE__, {{std::string(300, 'x') + "\nab\n"}}, 255, {longa, "ab"}, 0},
      // Cut by a signal, or not ready: read again.
      {__LINE__, {{"12"}, {"", EINTR}, {"3\n"}, {"", EAGAIN}, {"4\n"}}, 8, {"123", "4"}, 0},
      // A failure ends the input, in the middle of a line too.
      {__LINE__, {{"12\n34"}, {"", EIO}, {"56\n"}}, 8, {"12"}, EIO},
      {__LINE__, {{"12\n"}, {"", EIO}}, 8, {"12"}, EIO},
      {__LINE__, {{"", EISDIR}}, 8, {}, EISDIR},
  };
  for (const Caso &c : casos)
    for (const std::size_t tamanho : tamanhos)
      for (std::size_t pedaco = 1; pedaco <= maior_passo(c.leituras); ++pedaco) {
        SCOPED_TRACE(testing::Message()
                     << "line " << c.line << ", buffer " << tamanho << ", reads of " << pedaco);
        atual = roteiro{c.leituras, pedaco};
        std::vector<char> buf(tamanho);
        entrada e{};
        abre_entrada(e, pronto(), buf.data(), buf.size(), nullptr);
        e.le = le_roteiro;
        std::vector<std::string> linhas;
        // Past `max` + 1 bytes nothing may be written. A line handed over
        // in place lies whole in the buffer, its line feed after it.
        char linha[300];
        const std::size_t guarda = c.max + 1;
        const auto poe = [&](const char *bytes, std::size_t n, char *destino) {
          EXPECT_GE(bytes, buf.data());
          EXPECT_LT(bytes + n, buf.data() + buf.size());
          EXPECT_LE(n, c.max);
          std::memcpy(destino, bytes, n);
          destino[n] = '\0';
        };
        for (;;) {
          std::fill(std::begin(linha), std::end(linha), '#');
          const lida l = le_linha(e, linha, c.max, poe);
          ASSERT_TRUE(
              std::all_of(linha + guarda, std::end(linha), [](char b) { return b == '#'; }));
          if (l == lida::fim) break;
          linhas.emplace_back(l == lida::curta ? std::string(linha) : longa);
          ASSERT_LE(linhas.size(), c.linhas.size() + 1);
        }
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(e.erro, c.erro);
        // Once it has ended, it stays ended.
        EXPECT_EQ(le_linha(e, linha, c.max), lida::fim);
      }
}

// Lines of any length, in the pieces that the buffer holds, which le_linha
// is made of.
TEST(TrechoDeLinha, HandsOutLinesOfAnyLengthInPieces) {
  struct Caso {
    int line;
    std::string entrada;
    std::vector<std::string> linhas;  // a last one without a line feed marked "(sem fim)"
  };
  const Caso casos[] = {
      {__LINE__,
       "abc\n" + std::string(100, 'x') + "\n\nz",
       {"abc", std::string(100, 'x'), "", "z(sem fim)"}},
      {__LINE__, "a\r\nb\r", {"a", "b(sem fim)"}},
      {__LINE__, "\r", {"(sem fim)"}},
      {__LINE__, "", {}},
  };
  for (const Caso &c : casos)
    for (const std::size_t tamanho : tamanhos)
      for (std::size_t pedaco = 1; pedaco <= std::max<std::size_t>(c.entrada.size(), 1); ++pedaco) {
        SCOPED_TRACE(testing::Message()
                     << "line " << c.line << ", buffer " << tamanho << ", reads of " << pedaco);
        atual = roteiro{{{c.entrada}}, pedaco};
        std::vector<char> buf(tamanho);
        entrada e{};
        abre_entrada(e, pronto(), buf.data(), buf.size(), nullptr);
        e.le = le_roteiro;
        std::vector<std::string> linhas;
        std::string atual_linha;
        bool aberta = false;
        for (trecho t = es_detalhe::trecho_de_linha(e); t.bytes != nullptr;
             t = es_detalhe::trecho_de_linha(e)) {
          ASSERT_LE(t.n, tamanho);
          atual_linha.append(t.bytes, t.n);
          aberta = !t.fim_de_linha;
          if (t.fim_de_linha) {
            linhas.push_back(atual_linha);
            atual_linha.clear();
          }
        }
        if (aberta) linhas.push_back(atual_linha + "(sem fim)");
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(e.erro, 0);
      }
}

// The bytes as they are, whatever the reads; the tied output written before
// each of them.
TEST(ProximoBloco, HandsOutTheBytesAsTheyAre) {
  const std::string nul(1, '\0');
  struct Caso {
    int line;
    std::vector<passo> leituras;
    std::string bytes;
    int erro;
  };
  const Caso casos[] = {
      {__LINE__, {{"1\r\n" + nul + "2\r"}}, "1\r\n" + nul + "2\r", 0},
      {__LINE__, {}, "", 0},
      {__LINE__, {{"12"}, {"", EINTR}, {"3\n"}, {"", EAGAIN}, {"4"}}, "123\n4", 0},
      {__LINE__, {{"12"}, {"", EIO}, {"34"}}, "12", EIO},
  };
  for (const Caso &c : casos)
    for (const std::size_t tamanho : tamanhos)
      for (std::size_t pedaco = 1; pedaco <= maior_passo(c.leituras); ++pedaco) {
        SCOPED_TRACE(testing::Message()
                     << "line " << c.line << ", buffer " << tamanho << ", reads of " << pedaco);
        char buf_saida[4];
        saida s{};
        abre_saida(s, pronto(), buf_saida, sizeof buf_saida);
        std::vector<char> buf(tamanho);
        entrada e{};
        abre_entrada(e, pronto(), buf.data(), buf.size(), &s);
        e.le = le_roteiro;
        atual = roteiro{c.leituras, pedaco};
        // cppcheck-suppress danglingLifetime ; cleared before `s` goes
        atual.ligada = &s;
        std::string bytes;
        trecho t{};
        escreve(s, "?");
        while (proximo_bloco(e, t)) {
          ASSERT_LE(t.n, tamanho);
          ASSERT_GT(t.n, 0U);
          bytes.append(t.bytes, t.n);
          escreve(s, "?");
        }
        atual.ligada = nullptr;
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(e.erro, c.erro);
        EXPECT_EQ(atual.leituras_com_pendente, 0);
        EXPECT_FALSE(proximo_bloco(e, t));
      }
}

// Whoever drives the program must have every answer before it sends the
// next line: what the tied output holds goes out before any read.
TEST(LeLinha, WritesTheTiedOutputBeforeEveryRead) {
  char buf_saida[4];
  saida s{};
  abre_saida(s, pronto(), buf_saida, sizeof buf_saida);
  char buf[3];
  entrada e{};
  abre_entrada(e, pronto(), buf, sizeof buf, &s);
  e.le = le_roteiro;
  atual = roteiro{{{"12\n3456\n"}}, 1};
  // cppcheck-suppress danglingLifetime ; cleared before `s` goes
  atual.ligada = &s;
  char linha[16];
  for (int i = 0; i < 3; ++i) {
    escreve(s, "?");
    le_linha(e, linha, 8);
  }
  atual.ligada = nullptr;
  EXPECT_EQ(atual.leituras_com_pendente, 0);
  EXPECT_EQ(s.n, 0U);
}

// A text made in place: in the room left, or after what is pending has been
// written when the room is short; never more than the buffer.
TEST(Reserva, GivesRoomInTheBufferAndConfirmsWhatIsMade) {
  int canos[2];
  ASSERT_EQ(pipe(canos), 0);
  char buf[8];
  saida s{};
  abre_saida(s, canos[1], buf, sizeof buf);
  escreve(s, "abcde");
  EXPECT_EQ(reserva(s, 9), nullptr);
  char *p = reserva(s, 3);
  ASSERT_EQ(p, buf + 5);
  *p++ = 'f';
  confirma(s, p);
  p = reserva(s, 4);  // two bytes left: "abcdef" goes out first
  ASSERT_EQ(p, buf);
  *p++ = 'g';
  confirma(s, p);
  ASSERT_TRUE(descarrega(s));
  char lido[16] = {};
  EXPECT_EQ(read(canos[0], lido, sizeof lido), 7);
  EXPECT_STREQ(lido, "abcdefg");
  close(canos[0]);
  close(canos[1]);
}

}  // namespace
