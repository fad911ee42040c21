#pragma once

#include <cstddef>

// The dialogue's texts. Each begins with a line feed and none ends with one,
// so that the typed number follows the prompt on its line.
inline constexpr char pergunta[] = "\nDigite o cpf\t";
inline constexpr char cpf_ok[] = "\nCPF OK!";
inline constexpr char cpf_invalido[] = "\nCPF Invalido!";

// The longest line that is judged, in bytes once its carriage returns are
// dropped: room for the number with a label or blanks around it. A longer
// line is refused whole, since judging its head would accept a valid number
// followed by more digits.
inline constexpr std::size_t max_linha = 255;
