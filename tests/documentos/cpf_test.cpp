#include "confere_digitos/cpf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cpf_formas.h"
#include "saida.h"

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The check as the program calls it, and each form behind it: every test
// holds all of them to the same verdict.
struct Forma {
  const char *nome;
  int (*confere)(const char *);
};
const Forma formas[] = {
    {"confere_digitos", confere_digitos},
    {"confere_simples", confere_simples},
#if defined(__SSE2__)
    {"confere_sse2", confere_sse2},
#endif
};

void confere_em_todas(const char *texto, int veredito) {
  for (const Forma &f : formas) {
    SCOPED_TRACE(f.nome);
    EXPECT_EQ(f.confere(texto), veredito);
  }
}

struct Caso {
  int line;
  std::string texto;
  int veredito;
};
const Caso casos[] = {
    // Valid, bare and punctuated; 987... has both remainders below 2.
    {__LINE__, "12345678909", 1},
    {__LINE__, "123.456.789-09", 1},
    {__LINE__, "111.444.777-35", 1},
    {__LINE__, "98765432100", 1},
    {__LINE__, "529.982.247-25", 1},
    {__LINE__, "00000000191", 1},
    // A wrong check digit, second or first; a remainder of 1 wants 0.
    {__LINE__, "12345678900", 0},
    {__LINE__, "12345678919", 0},
    {__LINE__, "123.456.789-90", 0},
    {__LINE__, "987.654.321-01", 0},
    {__LINE__, "123.456.789-17", 0},  // the second right for the wrong first
    // Non-digits are skipped wherever they stand, whatever they are.
    {__LINE__, "1234.5678.909.", 1},
    {__LINE__, "123456789-09", 1},
    {__LINE__, "CPF: 123.456.789-09 ", 1},
    {__LINE__, "/12345678909:", 1},               // the neighbours of '0' and '9'
    {__LINE__, "123\xff.456\x80.789\xb9-09", 1},  // bytes above 127
    {__LINE__, "1 2 3 . 4 5 6 . 7 8 9 - 0 9 and a long tail of letters after it", 1},
    {__LINE__, std::string(1000, '.') + "123.456.789-09" + std::string(1000, '.'), 1},
    // Every digit repeated eleven times, zero included.
    {__LINE__, "00000000000", 0},
    {__LINE__, "000.000.000-00", 0},
    {__LINE__, "555.555.555-55", 0},
    {__LINE__, "999.999.999-99", 0},
    // Not all equal, though they add up as if they were (2+0+0+2 = 1+1+1+1,
    // with the weights too): valid.
    {__LINE__, "200.211.111-11", 1},
    // Not exactly eleven digits.
    {__LINE__, "", 0},
    {__LINE__, "abc.def.ghi-jk", 0},
    {__LINE__, "1234567890", 0},
    {__LINE__, "123456789091", 0},  // a valid number and one digit more
    {__LINE__, "12345678909123", 0},
    {__LINE__, "123.456.789-09" + std::string(40, ' ') + "1", 0},
    {__LINE__, std::string(300, '7'), 0},
    {__LINE__, std::string(1000, '0'), 0},
};

TEST(ConfereDigitos, JudgesTexts) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    confere_em_todas(c.texto.c_str(), c.veredito);
  }
}

// Room for `tamanho` bytes at each of the 16 places of an aligned block.
class Alinhado {
 public:
  explicit Alinhado(std::size_t tamanho) : memoria_(tamanho + 64) {
    const auto resto = reinterpret_cast<std::uintptr_t>(memoria_.data()) % 16;
    bloco_ = memoria_.data() + (16 - resto) % 16;
  }
  // `texto` at `inicio` bytes past the block's start, with `antes` in every
  // byte before it and `depois` in every byte after its terminator.
  const char *poe(const std::string &texto, std::size_t inicio, char antes, char depois) {
    std::memset(memoria_.data(), antes, memoria_.size());
    char *p = bloco_ + inicio;
    std::memcpy(p, texto.data(), texto.size());
    std::memset(p + texto.size(), depois, memoria_.data() + memoria_.size() - (p + texto.size()));
    p[texto.size()] = '\0';
    return p;
  }

 private:
  std::vector<char> memoria_;
  char *bloco_;
};

// The SSE2 form reads whole aligned blocks: the bytes before the text and
// after its terminator are in them, and must not count, whatever they are.
TEST(ConfereDigitos, JudgesTheTextAloneWhereverItStarts) {
  struct Vizinhos {
    int line;
    char antes;
    char depois;
  };
  const Vizinhos vizinhos[] = {
      {__LINE__, '9', '7'},   // digits on both sides
      {__LINE__, '\0', '0'},  // a terminator before the text
      {__LINE__, '.', '.'},
  };
  for (const Caso &c : casos) {
    Alinhado memoria(c.texto.size());
    for (const Vizinhos &v : vizinhos) {
      for (std::size_t inicio = 0; inicio < 16; ++inicio) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ", bytes around from line "
                                        << v.line << ", " << inicio << " bytes into the block");
        confere_em_todas(memoria.poe(c.texto, inicio, v.antes, v.depois), c.veredito);
      }
    }
  }
}

TEST(ConfereDigitos, RefusesEveryRepeatedDigit) {
  // Their check digits agree with the sums, so only the repetition rule
  // refuses them.
  for (char d = '0'; d <= '9'; ++d) {
    const std::string bare(11, d);
    SCOPED_TRACE(bare);
    confere_em_todas(bare.c_str(), 0);
  }
}

// The two check digits of nine, computed here as the rule reads: weights
// 10 down to 2, then 11 down to 2 over those and the first check digit.
std::string com_verificadores(const std::string &nove) {
  std::string d = nove;
  for (int peso_maior = 10; peso_maior <= 11; ++peso_maior) {
    int soma = 0;
    for (std::size_t k = 0; k < d.size(); ++k)
      soma += (d[k] - '0') * (peso_maior - static_cast<int>(k));
    const int resto = soma % 11;
    d += static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
  }
  return d;
}

// Texts made with a known verdict, from a fixed seed.
class Gerador {
 public:
  // A number from 0 to n - 1.
  int ate(int n) { return static_cast<int>(sorteio_() % static_cast<unsigned>(n)); }

  // Eleven digits, valid (but for eleven equal ones) or with a wrong check
  // digit, or ten, or twelve; `veredito` gets their verdict.
  std::string digitos(int &veredito) {
    std::string d(9, static_cast<char>('0' + ate(10)));
    if (ate(20) != 0)
      std::generate(d.begin(), d.end(), [this] { return static_cast<char>('0' + ate(10)); });
    d = com_verificadores(d);
    veredito = d.find_first_not_of(d[0]) == std::string::npos ? 0 : 1;
    switch (ate(5)) {
      case 0:  // a wrong check digit, first or second
      case 1: {
        char &c = d[9 + static_cast<std::size_t>(ate(2))];
        c = static_cast<char>('0' + (c - '0' + 1 + ate(9)) % 10);
        veredito = 0;
        break;
      }
      case 2:  // a digit left out
        d.erase(static_cast<std::size_t>(ate(11)), 1);
        veredito = 0;
        break;
      case 3:  // a digit more
        d.insert(static_cast<std::size_t>(ate(12)), 1, static_cast<char>('0' + ate(10)));
        veredito = 0;
        break;
      default:
        break;
    }
    return d;
  }

  // `digitos` with runs of other bytes, of any value, around and between
  // them: all short, or some long enough to spread the digits over blocks.
  std::string espalha(const std::string &digitos) {
    const int compridos[] = {0, 1, 3, 20};
    const int comprido = compridos[ate(4)];
    std::string texto;
    for (const char d : digitos) {
      for (int k = ate(comprido + 1); k > 0; --k) texto += outro_byte();
      texto += d;
    }
    for (int k = ate(comprido + 1); k > 0; --k) texto += outro_byte();
    return texto;
  }

 private:
  char outro_byte() {
    for (;;) {
      const char c = static_cast<char>(1 + ate(255));
      if (c < '0' || c > '9') return c;
    }
  }

  std::mt19937 sorteio_{20261214};
};

// Generated texts, each at any place in its block among bytes of any value:
// every form must give the verdict they were made with.
TEST(ConfereDigitos, JudgesGeneratedTexts) {
  Gerador g;
  Alinhado memoria(600);
  for (int i = 0; i < 100000; ++i) {
    int veredito = 0;
    const std::string texto = g.espalha(g.digitos(veredito));
    const char *p = memoria.poe(texto, static_cast<std::size_t>(g.ate(16)),
                                static_cast<char>(g.ate(256)), static_cast<char>(g.ate(256)));
    for (const Forma &f : formas)
      EXPECT_EQ(f.confere(p), veredito) << f.nome << " on " << testing::PrintToString(texto);
    EXPECT_EQ(diagnostica_cpf(p) == CONFERE_VALIDO, veredito == 1)
        << "diagnostica_cpf on " << testing::PrintToString(texto);
    if (testing::Test::HasFailure()) return;  // one text shows the fault
  }
}

// ---- The header's other functions ----

TEST(CalculaDigitos, GivesTheCheckDigitsOfNineDigits) {
  struct CasoBase {
    int line;
    std::string base;
    int retorno;
    const char *digitos;
  };
  const CasoBase casos_base[] = {
      // Each remainder that decides a digit: 0, 1 and 10 among them.
      {__LINE__, "123.456.789", 1, "09"},  // s1 = 210, r1 = 1; s2 = 255, r2 = 2
      {__LINE__, "111.444.777", 1, "35"},  // r1 = 8, r2 = 6
      {__LINE__, "987654321", 1, "00"},    // r1 = 0, r2 = 1
      {__LINE__, "000000001", 1, "91"},    // s1 = 2, r1 = 2; s2 = 21, r2 = 10
      {__LINE__, "000000019", 1, "10"},    // s1 = 21, r1 = 10; s2 = 33, r2 = 0
      // Nine equal digits get the digits their sums make: the same again.
      {__LINE__, "000000000", 1, "00"},
      {__LINE__, "111.111.111", 1, "11"},
      {__LINE__, "999999999", 1, "99"},
      // Non-digits are skipped wherever they stand, whatever they are.
      {__LINE__, "CPF: 123.456.789-", 1, "09"},
      {__LINE__,
       "1 2 3/4\xff"
       "5\x80"
       "6:7a8\t9",
       1, "09"},
      {__LINE__, std::string(1000, '.') + "123456789" + std::string(1000, ' '), 1, "09"},
      // Not nine digits: nothing to compute.
      {__LINE__, "", 0, ""},
      {__LINE__, "abc.def.ghi", 0, ""},
      {__LINE__, "12345678", 0, ""},
      {__LINE__, "1234567890", 0, ""},
      {__LINE__, "123.456.789-09", 0, ""},
  };
  for (const CasoBase &c : casos_base) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.base << '"');
    Saida<3> digitos;
    EXPECT_EQ(calcula_digitos(c.base.c_str(), digitos.dados()), c.retorno);
    confere_saida(digitos, c.digitos);
  }
}

// In place: the output may be the text's own array, which `escreve` reads
// whole before it writes.
void confere_no_lugar(int (*escreve)(const char *, char *), const std::string &texto, int retorno,
                      const char *esperado) {
  if (texto.size() >= 64) return;
  char linha[64];
  std::memcpy(linha, texto.c_str(), texto.size() + 1);
  EXPECT_EQ(escreve(linha, linha), retorno);
  EXPECT_STREQ(linha, esperado);
}

TEST(CompactaEFormata, WriteElevenDigitsBareAndPunctuated) {
  struct CasoSaida {
    int line;
    std::string texto;
    int retorno;
    const char *compacto;
    const char *formatado;
  };
  const CasoSaida casos_saida[] = {
      {__LINE__, "123.456.789-09", 1, "12345678909", "123.456.789-09"},
      {__LINE__, "12345678909", 1, "12345678909", "123.456.789-09"},
      {__LINE__, "111.444.777-35", 1, "11144477735", "111.444.777-35"},
      {__LINE__, "98765432100", 1, "98765432100", "987.654.321-00"},
      {__LINE__, "CPF: 123.456.789-09 ", 1, "12345678909", "123.456.789-09"},
      {__LINE__,
       "1 2 3/4\xff"
       "5\x80"
       "6:7a8\t9-0.9",
       1, "12345678909", "123.456.789-09"},
      {__LINE__, std::string(1000, '.') + "12345678909" + std::string(1000, '.'), 1, "12345678909",
       "123.456.789-09"},
      // Valid or not is the check's question: any eleven digits are written.
      {__LINE__, "123.456.789-00", 1, "12345678900", "123.456.789-00"},
      {__LINE__, "000.000.000-00", 1, "00000000000", "000.000.000-00"},
      // Not eleven digits.
      {__LINE__, "", 0, "", ""},
      {__LINE__, "abc.def.ghi-jk", 0, "", ""},
      {__LINE__, "1234567890", 0, "", ""},
      {__LINE__, "123456789090", 0, "", ""},
      {__LINE__, std::string(1000, '7'), 0, "", ""},
  };
  for (const CasoSaida &c : casos_saida) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    Saida<12> compacto;
    EXPECT_EQ(compacta_cpf(c.texto.c_str(), compacto.dados()), c.retorno);
    confere_saida(compacto, c.compacto);
    Saida<15> formatado;
    EXPECT_EQ(formata_cpf(c.texto.c_str(), formatado.dados()), c.retorno);
    confere_saida(formatado, c.formatado);
    confere_no_lugar(compacta_cpf, c.texto, c.retorno, c.compacto);
    confere_no_lugar(formata_cpf, c.texto, c.retorno, c.formatado);
  }
}

TEST(MascaraCpf, ShowsTheMiddleSixDigitsOnly) {
  struct CasoMascara {
    int line;
    std::string texto;
    int retorno;
    const char *mascarado;
  };
  const CasoMascara casos_mascara[] = {
      {__LINE__, "123.456.789-09", 1, "***.456.789-**"},
      {__LINE__, "12345678909", 1, "***.456.789-**"},
      {__LINE__, "CPF: 987 654 321/00", 1, "***.654.321-**"},
      {__LINE__,
       "1\xff"
       "2\x80"
       "3a4b5c6d7e8f9g0h9",
       1, "***.456.789-**"},
      {__LINE__, std::string(1000, '.') + "00000000191" + std::string(1000, ' '), 1,
       "***.000.001-**"},
      // Valid or not is the check's question.
      {__LINE__, "123.456.789-00", 1, "***.456.789-**"},
      {__LINE__, "000.000.000-00", 1, "***.000.000-**"},
      // Not eleven digits.
      {__LINE__, "", 0, ""},
      {__LINE__, "***.456.789-**", 0, ""},
      {__LINE__, "1234567890", 0, ""},
      {__LINE__, "123456789090", 0, ""},
      {__LINE__, std::string(1000, '7'), 0, ""},
  };
  for (const CasoMascara &c : casos_mascara) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    Saida<15> mascarado;
    EXPECT_EQ(mascara_cpf(c.texto.c_str(), mascarado.dados()), c.retorno);
    confere_saida(mascarado, c.mascarado);
    confere_no_lugar(mascara_cpf, c.texto, c.retorno, c.mascarado);
  }
}

TEST(RegiaoCpf, NamesTheStatesOfTheNinthDigit) {
  struct CasoRegiao {
    int line;
    std::string texto;
    const char *estados;  // null: no region
  };
  const CasoRegiao casos_regiao[] = {
      {__LINE__, "000.000.001-91", "DF GO MS MT TO"},
      {__LINE__, "111.444.772-00", "AC AM AP PA RO RR"},
      {__LINE__, "11144477300", "CE MA PI"},
      {__LINE__, "111.444.774-00", "AL PB PE RN"},
      {__LINE__, "111.444.775-00", "BA SE"},
      {__LINE__, "111.444.776-00", "MG"},
      {__LINE__, "111.444.777-35", "ES RJ"},
      {__LINE__, "111.444.778-00", "SP"},
      {__LINE__, "CPF: 123.456.789-09", "PR SC"},
      {__LINE__, "98765432100", "DF GO MS MT TO"},
      {__LINE__, "111.444.770-00", "RS"},
      // Any eleven digits have a region; valid or not is the check's question.
      {__LINE__, "000.000.000-00", "RS"},
      {__LINE__, "", nullptr},
      {__LINE__, "123.456.789", nullptr},
      {__LINE__, "1234567890", nullptr},
      {__LINE__, "123456789091", nullptr},
      {__LINE__, std::string(1000, '8'), nullptr},
  };
  for (const CasoRegiao &c : casos_regiao) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    const char *estados = regiao_cpf(c.texto.c_str());
    if (c.estados == nullptr)
      EXPECT_EQ(estados, nullptr);
    else
      EXPECT_STREQ(estados, c.estados);
  }
}

// The same seed gives the same number on every platform: these are the
// numbers, whatever machine the tests run on.
TEST(GeraCpf, GivesTheSameNumberForASeedEverywhere) {
  struct CasoGera {
    int line;
    unsigned long semente;
    int regiao;
    int retorno;
    const char *numero;
  };
  const CasoGera casos_gera[] = {
      {__LINE__, 0, 0, 1, "93765365335"},
      {__LINE__, 1, 0, 1, "75948911632"},
      {__LINE__, 2, 0, 1, "43232346944"},
      {__LINE__, 999999989, 0, 1, "29360098981"},
      {__LINE__, 999999990, 0, 1, "93765365335"},  // past the bases: seed 0 again
      {__LINE__, 0, 1, 1, "99141236190"},
      {__LINE__, 1, 8, 1, "87638965833"},
      {__LINE__, 0, 10, 1, "67942430081"},
      {__LINE__, 99999999, 10, 1, "67942430081"},
      // No such region.
      {__LINE__, 0, -1, 0, ""},
      {__LINE__, 0, 11, 0, ""},
      {__LINE__, 12345, 1000, 0, ""},
  };
  for (const CasoGera &c : casos_gera) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    Saida<12> numero;
    EXPECT_EQ(gera_cpf(c.semente, c.regiao, numero.dados()), c.retorno);
    confere_saida(numero, c.numero);
  }
}

// Whether the first nine of `numero`'s digits are all the same.
bool base_repetida(const char *numero) {
  return std::all_of(numero, numero + 9, [numero](char d) { return d == numero[0]; });
}

// The first million seeds of any region: a million different valid numbers,
// no base of nine equal digits; spread over all the bases, so that each
// first digit leads about a tenth of them, and the bases of consecutive
// seeds are far apart.
TEST(GeraCpf, GivesAMillionDifferentValidNumbers) {
  constexpr unsigned long quantos = 1000000;
  std::vector<std::uint32_t> bases;
  bases.reserve(quantos);
  std::array<int, 10> primeiros{};
  int vizinhas = 0;
  std::uint32_t anterior = 0;
  for (unsigned long semente = 0; semente < quantos; ++semente) {
    char numero[12];
    ASSERT_EQ(gera_cpf(semente, 0, numero), 1);
    ASSERT_EQ(std::strlen(numero), 11U) << "seed " << semente;
    ASSERT_EQ(confere_digitos(numero), 1) << "seed " << semente << ": " << numero;
    ASSERT_FALSE(base_repetida(numero)) << "seed " << semente << ": " << numero;
    const auto base = static_cast<std::uint32_t>(std::stoul(std::string(numero, 9)));
    if (semente > 0 && (base > anterior ? base - anterior : anterior - base) < 1000) ++vizinhas;
    anterior = base;
    bases.push_back(base);
    ++primeiros[static_cast<std::size_t>(numero[0] - '0')];
  }
  std::sort(bases.begin(), bases.end());
  EXPECT_EQ(std::adjacent_find(bases.begin(), bases.end()), bases.end()) << "two seeds, one number";
  for (std::size_t d = 0; d < 10; ++d) {
    EXPECT_GT(primeiros[d], 98000) << "numbers starting with " << d;
    EXPECT_LT(primeiros[d], 102000) << "numbers starting with " << d;
  }
  EXPECT_LT(vizinhas, 10) << "consecutive seeds with bases less than 1000 apart";
}

// Each region's numbers carry its ninth digit, and are as many as their
// seeds.
TEST(GeraCpf, GivesNumbersOfTheRegionAsked) {
  constexpr unsigned long quantos = 100000;
  for (int regiao = 1; regiao <= 10; ++regiao) {
    SCOPED_TRACE(testing::Message() << "region " << regiao);
    const char nono = static_cast<char>('0' + regiao % 10);
    std::vector<std::string> numeros;
    numeros.reserve(quantos);
    for (unsigned long semente = 0; semente < quantos; ++semente) {
      char numero[12];
      ASSERT_EQ(gera_cpf(semente, regiao, numero), 1);
      ASSERT_EQ(confere_digitos(numero), 1) << "seed " << semente << ": " << numero;
      ASSERT_EQ(numero[8], nono) << "seed " << semente << ": " << numero;
      ASSERT_FALSE(base_repetida(numero)) << "seed " << semente << ": " << numero;
      numeros.emplace_back(numero);
    }
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end());
  }
}

// The choice of a base, on a range small enough to try every seed: the
// seeds below the count of allowed values give each of them once, never one
// left out, and the next seed starts again.
TEST(GeraCpf, ChoosesEachAllowedBaseOnce) {
  const Faixa faixa = {1000, 5, 7, {0, 111, 222, 333, 444, 555, 666, 777, 888, 999}, 10};
  std::vector<int> vezes(1000);
  for (unsigned long semente = 0; semente < 990; ++semente) {
    const unsigned long base = escolhe(faixa, semente);
    ASSERT_LT(base, 1000U) << "seed " << semente;
    ++vezes[base];
  }
  for (unsigned long base = 0; base < 1000; ++base)
    EXPECT_EQ(vezes[base], base % 111 == 0 ? 0 : 1) << "base " << base;
  EXPECT_EQ(escolhe(faixa, 990), escolhe(faixa, 0));
}

// The values are fixed: programs built against an earlier version have them
// compiled in.
static_assert(CONFERE_VALIDO == 0 && CONFERE_POUCOS_DIGITOS == 1 && CONFERE_MUITOS_DIGITOS == 2 &&
                  CONFERE_DIGITOS_IGUAIS == 3 && CONFERE_PRIMEIRO_DIGITO == 4 &&
                  CONFERE_SEGUNDO_DIGITO == 5,
              "the diagnoses' values are part of the interface");

TEST(DiagnosticaCpf, SaysWhyATextIsRefused) {
  struct CasoDiagnostico {
    int line;
    std::string texto;
    int diagnostico;
  };
  const CasoDiagnostico casos_diagnostico[] = {
      {__LINE__, "123.456.789-09", CONFERE_VALIDO},
      {__LINE__, "111.444.777-35", CONFERE_VALIDO},
      {__LINE__, "98765432100", CONFERE_VALIDO},  // remainders 0 and 1
      {__LINE__, "00000000191", CONFERE_VALIDO},  // remainders 2 and 10
      {__LINE__, "00000001910", CONFERE_VALIDO},  // remainders 10 and 0
      {__LINE__, "CPF: 123 456 789/09", CONFERE_VALIDO},
      // The count comes first, whatever the digits.
      {__LINE__, "", CONFERE_POUCOS_DIGITOS},
      {__LINE__, "abc.def.ghi-jk", CONFERE_POUCOS_DIGITOS},
      {__LINE__, "1234567890", CONFERE_POUCOS_DIGITOS},
      {__LINE__, "0000000000", CONFERE_POUCOS_DIGITOS},
      {__LINE__, "123456789090", CONFERE_MUITOS_DIGITOS},
      {__LINE__, "000000000000", CONFERE_MUITOS_DIGITOS},
      {__LINE__, std::string(1000, '1'), CONFERE_MUITOS_DIGITOS},
      // Then the repetition, whose check digits add up.
      {__LINE__, "000.000.000-00", CONFERE_DIGITOS_IGUAIS},
      {__LINE__, "111.111.111-11", CONFERE_DIGITOS_IGUAIS},
      {__LINE__, "999.999.999-99", CONFERE_DIGITOS_IGUAIS},
      // Ten equal digits and another last one: the rule takes all eleven.
      {__LINE__, "111.111.111-12", CONFERE_SEGUNDO_DIGITO},
      {__LINE__, "21111111111", CONFERE_PRIMEIRO_DIGITO},
      // Then the first check digit, whatever the second.
      {__LINE__, "123.456.789-19", CONFERE_PRIMEIRO_DIGITO},
      {__LINE__, "123.456.789-17", CONFERE_PRIMEIRO_DIGITO},  // the second right for it
      {__LINE__, "987.654.321-10", CONFERE_PRIMEIRO_DIGITO},  // remainder 0 wants 0
      {__LINE__, "000.000.019-00", CONFERE_PRIMEIRO_DIGITO},  // remainder 10 wants 1
      // Then the second.
      {__LINE__, "123.456.789-00", CONFERE_SEGUNDO_DIGITO},
      {__LINE__, "987.654.321-01", CONFERE_SEGUNDO_DIGITO},  // remainder 1 wants 0
      {__LINE__, "000.000.001-90", CONFERE_SEGUNDO_DIGITO},  // remainder 10 wants 1
      {__LINE__, "CPF: 123.456.789-08", CONFERE_SEGUNDO_DIGITO},
  };
  for (const CasoDiagnostico &c : casos_diagnostico) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    EXPECT_EQ(diagnostica_cpf(c.texto.c_str()), c.diagnostico);
    confere_em_todas(c.texto.c_str(), c.diagnostico == CONFERE_VALIDO ? 1 : 0);
  }
}

// The words of the reasons, as the programs, the database extensions and
// the manual show them.
TEST(NomeDiagnostico, NamesEachReasonAndNothingElse) {
  struct CasoNome {
    int line;
    int diagnostico;
    const char *nome;  // null: no reason
  };
  const CasoNome casos_nome[] = {
      {__LINE__, CONFERE_VALIDO, "valido"},
      {__LINE__, CONFERE_POUCOS_DIGITOS, "poucos_digitos"},
      {__LINE__, CONFERE_MUITOS_DIGITOS, "muitos_digitos"},
      {__LINE__, CONFERE_DIGITOS_IGUAIS, "digitos_iguais"},
      {__LINE__, CONFERE_PRIMEIRO_DIGITO, "primeiro_digito"},
      {__LINE__, CONFERE_SEGUNDO_DIGITO, "segundo_digito"},
      {__LINE__, CONFERE_LETRA_NO_VERIFICADOR, "letra_no_verificador"},
      {__LINE__, -1, nullptr},
      {__LINE__, CONFERE_NOTACAO_CIENTIFICA, "notacao_cientifica"},
      {__LINE__, CONFERE_ESTADO_INVALIDO, "estado_invalido"},
      {__LINE__, CONFERE_INICIO_INVALIDO, "inicio_invalido"},
      {__LINE__, CONFERE_LETRA_FORA_DO_LUGAR, "letra_fora_do_lugar"},
      {__LINE__, CONFERE_UF_DESCONHECIDA, "uf_desconhecida"},
      {__LINE__, 12, nullptr},
      {__LINE__, INT_MIN, nullptr},
      {__LINE__, INT_MAX, nullptr},
  };
  for (const CasoNome &c : casos_nome) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    if (c.nome == nullptr)
      EXPECT_EQ(nome_diagnostico(c.diagnostico), nullptr);
    else
      EXPECT_STREQ(nome_diagnostico(c.diagnostico), c.nome);
  }
}

// The check's own table: valid exactly when the diagnosis says so.
TEST(DiagnosticaCpf, CallsValidWhatTheCheckAccepts) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    EXPECT_EQ(diagnostica_cpf(c.texto.c_str()) == CONFERE_VALIDO, c.veredito == 1);
  }
}

// No text at all is answered as the empty text, and the outputs are still
// written.
TEST(TodasAsFuncoes, TakeNullAsTheEmptyText) {
  EXPECT_EQ(confere_digitos(nullptr), 0);
  EXPECT_EQ(diagnostica_cpf(nullptr), CONFERE_POUCOS_DIGITOS);
  Saida<3> digitos;
  EXPECT_EQ(calcula_digitos(nullptr, digitos.dados()), 0);
  confere_saida(digitos, "");
  Saida<12> compacto;
  EXPECT_EQ(compacta_cpf(nullptr, compacto.dados()), 0);
  confere_saida(compacto, "");
  Saida<15> formatado;
  EXPECT_EQ(formata_cpf(nullptr, formatado.dados()), 0);
  confere_saida(formatado, "");
  Saida<15> mascarado;
  EXPECT_EQ(mascara_cpf(nullptr, mascarado.dados()), 0);
  confere_saida(mascarado, "");
  EXPECT_EQ(regiao_cpf(nullptr), nullptr);
}

// Nine digits drawn at random, spread among other bytes: their check digits
// are the rule's, and the number they make is valid unless all are equal.
TEST(CalculaDigitos, AgreesWithTheRuleOnGeneratedBases) {
  Gerador g;
  for (int i = 0; i < 20000; ++i) {
    std::string nove(9, '0');
    std::generate(nove.begin(), nove.end(), [&g] { return static_cast<char>('0' + g.ate(10)); });
    const std::string numero = com_verificadores(nove);
    Saida<3> digitos;
    const std::string base = g.espalha(nove);
    ASSERT_EQ(calcula_digitos(base.c_str(), digitos.dados()), 1) << base;
    ASSERT_EQ(digitos.texto(), numero.substr(9)) << base;
    const bool iguais = nove.find_first_not_of(nove[0]) == std::string::npos;
    ASSERT_EQ(confere_digitos((base + digitos.texto()).c_str()), iguais ? 0 : 1) << base;
  }
}

#if !defined(_WIN32)
// A page that can be read between two that cannot.
class PaginaCercada : public testing::Test {
 protected:
  void SetUp() override {
    tamanho_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void *m =
        mmap(nullptr, 3 * tamanho_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    inicio_ = static_cast<char *>(m);
    ASSERT_EQ(mprotect(inicio_, tamanho_, PROT_NONE), 0);
    ASSERT_EQ(mprotect(inicio_ + 2 * tamanho_, tamanho_, PROT_NONE), 0);
  }
  void TearDown() override {
    if (inicio_ != nullptr) munmap(inicio_, 3 * tamanho_);
  }
  char *pagina() { return inicio_ + tamanho_; }
  std::size_t tamanho_ = 0;
  char *inicio_ = nullptr;
};

// The aligned blocks that hold the text never reach into another page: a
// text at the very start of the page, or ending at its very last byte, is
// judged without a fault.
TEST_F(PaginaCercada, ReadsNothingOutsideTheTextsPage) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    const std::size_t n = c.texto.size() + 1;
    std::memcpy(pagina(), c.texto.c_str(), n);
    confere_em_todas(pagina(), c.veredito);
    std::memcpy(pagina() + tamanho_ - n, c.texto.c_str(), n);
    confere_em_todas(pagina() + tamanho_ - n, c.veredito);
  }
}
#endif

}  // namespace
