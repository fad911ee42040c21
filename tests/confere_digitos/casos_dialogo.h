#pragma once

// The dialogue's cases, one table for every platform's end-to-end tests: an
// input, what the program must write for it and its exit status. The
// expected output has plain line feeds, which Windows writes as CR LF
// (esperado::em_crlf).

#include <cstddef>
#include <string>

#include "esperado.h"

namespace casos_dialogo {

struct caso {
  int line;
  std::string entrada;
  std::string saida;
  int status;
};

using esperado::NAO;
using esperado::OK;
using esperado::P;
inline const std::string nul(1, '\0');
inline const std::string ctrl_z(1, '\x1a');

inline std::string linha_de(std::size_t tamanho, const std::string &fim) {
  return std::string(tamanho - fim.size(), ' ') + fim;
}

// Every platform's.
inline const caso comuns[] = {
    {__LINE__, "123.456.789-00\n123.456.789-09\n", P + NAO + P + OK, 0},
    {__LINE__, "123.456.789-00\n123.456.789-00\n123.456.789-09\n", P + NAO + P + NAO + P + OK, 0},
    {__LINE__, "\n\n12345678909\n", P + NAO + P + NAO + P + OK, 0},
    // The input ends before a valid number: no endless prompting.
    {__LINE__, "", P, 1},
    {__LINE__, "123.456.789-00\n", P + NAO + P, 1},
    // A last line without a line feed is judged.
    {__LINE__, "123.456.789-09", P + OK, 0},
    {__LINE__, "123.456.789-00", P + NAO + P, 1},
    // Nothing after the valid number is read.
    {__LINE__, "123.456.789-09\n123\n", P + OK, 0},
    // Carriage returns are dropped wherever they stand.
    {__LINE__, "123.456.789-09\r\n", P + OK, 0},
    {__LINE__, "\r1\r23.456.789-09\r\r\n", P + OK, 0},
    // Blanks and a label around the number.
    {__LINE__, "CPF: 123.456.789-09 \n", P + OK, 0},
    // The longest line that is judged, and one more: refused whole, and the
    // next line is a new attempt.
    {__LINE__, linha_de(255, "123.456.789-09") + "\n", P + OK, 0},
    {__LINE__, linha_de(256, "123.456.789-09") + "\n123.456.789-09\n", P + NAO + P + OK, 0},
    // Its first 255 characters hold a valid number, the whole line twelve digits.
    {__LINE__, "123.456.789-09" + std::string(241, ' ') + "1\n", P + NAO + P, 1},
    // Carriage returns do not count toward the limit.
    {__LINE__, std::string(50, '\r') + linha_de(255, "123.456.789-09") + "\r\n", P + OK, 0},
    // A NUL neither ends the line nor hides what follows it.
    {__LINE__, "12345678909" + nul + "1\n", P + NAO + P, 1},
    {__LINE__, "123.456" + nul + ".789-09\n", P + OK, 0},
    // Lines of 15 and 16 bytes, one short of a block and a whole one, after
    // lines that left digits further on where a line is kept: the short line
    // must end where it does, neither a byte early nor late.
    {__LINE__, linha_de(40, "123.456.789-00") + "\n" + linha_de(15, "123.456.789-09") + "\n",
     P + NAO + P + OK, 0},
    {__LINE__, std::string(300, '1') + "\n" + linha_de(16, "123.456.789-09") + "\n",
     P + NAO + P + OK, 0},
};

// Windows' alone: there the standard streams are in text mode, where CR LF
// comes in as a line feed and a byte 0x1A ends the input. Elsewhere 0x1A is
// a mere non-digit.
inline const caso modo_texto[] = {
    {__LINE__, "123.456.789-00\r\n123.456.789-09\r\n", P + NAO + P + OK, 0},
    {__LINE__, "123.456.789-00\r\n", P + NAO + P, 1},
    {__LINE__, linha_de(255, "123.456.789-09") + "\r\n", P + OK, 0},
    {__LINE__, linha_de(256, "123.456.789-09") + "\r\n123.456.789-09\r\n", P + NAO + P + OK, 0},
    // Nothing after the 0x1A is judged.
    {__LINE__, "123.456.789-00\r\n" + ctrl_z + "123.456.789-09\r\n", P + NAO + P, 1},
    // Within a line: what comes before it is a last line without a line feed.
    {__LINE__, "123.456.789-09" + ctrl_z + "\r\n123.456.789-09\r\n", P + OK, 0},
};

}  // namespace casos_dialogo
