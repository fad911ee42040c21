#include "lote.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "arquivo.h"
#include "avisos_lote.h"
#include "confere_digitos/cpf.h"
#include "decodifica.h"
#include "es.h"
#include "leitor.h"
#include "progresso.h"
#include "relatorio.h"

namespace {

// Static, not on the stack: the reader and the report are large. The program
// is not reentrant, nor need it be.
saida s;
leitor l;
decodificador d;
relator r;
progresso pr;

struct contas {
  std::uint64_t por_motivo[CONFERE_MOTIVOS];
  std::uint64_t vazios;     // skipped
  std::uint64_t com_zeros;  // invalid, that --zeros would read as valid
  bool erro;
  bool uso;  // a column not found in a header: nothing more is read
};

// The columns of the input being read: its header's fields, the columns
// found in them, each one's name in the reports.
struct colunas_lidas {
  std::vector<std::string> nomes;
  colunas_achadas achadas;
  std::string rotulos[max_colunas];
};
colunas_lidas cl;

// The columns as asked for, found in the header just read (none: no
// header); a usage error when one is not there.
bool acha(const opcoes_lote &o, bool com_cabecalho, contas &c, const char *arquivo) {
  bool repetida = false;
  const int falta = acha_colunas(o, com_cabecalho ? &cl.nomes : nullptr, cl.achadas, repetida);
  if (falta >= 0) {
    const coluna_pedida &p = o.colunas[static_cast<std::size_t>(falta)];
    std::string nomes;
    for (const std::string &n : cl.nomes) nomes += (nomes.empty() ? "" : ", ") + n;
    const std::string erro =
        std::string(arquivo) + (repetida ? ": coluna pedida duas vezes" : ": coluna desconhecida");
    const std::string qual = p.campo != 0 ? std::to_string(p.campo) : p.nome;
    avisa_uso(erro.c_str(), (repetida ? qual : qual + " (colunas: " + nomes + ")").c_str());
    c.uso = true;
    return false;
  }
  for (int k = 0; k < cl.achadas.n; ++k) {
    const std::uint64_t campo = cl.achadas.campos[k];
    const coluna_pedida &p = o.colunas[static_cast<std::size_t>(cl.achadas.pedida[k])];
    if (com_cabecalho && campo <= cl.nomes.size() && !cl.nomes[campo - 1].empty())
      cl.rotulos[k] = cl.nomes[campo - 1];
    else
      cl.rotulos[k] = p.campo != 0 ? std::to_string(p.campo) : p.nome;
  }
  return true;
}

// ---- --saida csv: the input back, the columns added

// The input's bytes go out in as few writes as may be: a span of them is
// held, as they lie in the reading's buffer, until something is added or
// the buffer is to be read again. Carriage returns at the span's end stand
// before a line feed, after what the record's end adds.
struct eco_csv {
  bool marca;      // the input's byte order mark is still to be written
  bool guardando;  // the header's bytes, held until its columns are known
  std::string cabecalho;
  std::vector<std::size_t> fins;  // where each of its fields ends there
  const char *de;                 // the span held
  const char *ate;
  unsigned crs;  // carriage returns that end it, or that are owed
  bool devidos;  // the span gone, its carriage returns owed
};
eco_csv ec;

void escreve_eco(const char *de, std::size_t n) {
  if (ec.marca) {
    escreve(s, "\xEF\xBB\xBF");
    ec.marca = false;
  }
  if (ec.guardando)
    ec.cabecalho.append(de, n);
  else
    escreve(s, de, n);
}

// What is held before the carriage returns that end it.
void solta_ate_crs() {
  const std::size_t n = static_cast<std::size_t>(ec.ate - ec.de) - (ec.devidos ? 0 : ec.crs);
  if (n > 0) escreve_eco(ec.de, n);
  ec.de = ec.ate = nullptr;
  ec.devidos = ec.crs > 0;
}

// All that is held, the carriage returns owed too.
void solta_tudo() {
  solta_ate_crs();
  for (; ec.crs > 0; --ec.crs) escreve_eco("\r", 1);
  ec.devidos = false;
}

// [de, ate) of the input, in order; a carriage return outside quotes when
// `de` is null.
inline void ecoa(const char *de, const char *ate) {
  if (de == nullptr) {
    if (ec.ate != ate - 1 || ec.devidos) {
      solta_tudo();
      ec.de = ate - 1;
    }
    ec.ate = ate;
    ++ec.crs;
    return;
  }
  if (ec.ate != de || ec.crs > 0) {
    solta_tudo();
    ec.de = de;
  }
  ec.ate = ate;
}

// A text as a CSV field at `p`, in quotes when it holds the separator, a
// quote or a line end: at most 2n + 2 bytes. Its end.
char *campo_csv(char *p, const char *texto, std::size_t n, char separador) {
  const std::string_view t(texto, n);
  const auto especial = [separador](char c) {
    return c == separador || c == '"' || c == '\r' || c == '\n';
  };
  if (std::none_of(t.begin(), t.end(), especial)) {
    std::memcpy(p, texto, n);
    return p + n;
  }
  *p++ = '"';
  for (const char c : t) {
    if (c == '"') *p++ = '"';
    *p++ = c;
  }
  *p++ = '"';
  return p;
}

// The names of the columns added after the column named `rotulo`.
void nomes_acrescentados(const std::string &rotulo, char separador) {
  std::vector<char> nomes(3 * (2 * rotulo.size() + 16));
  char *p = nomes.data();
  for (const char *sufixo : {"_ok", "_motivo", "_formatado"}) {
    *p++ = separador;
    const std::string nome = rotulo + sufixo;
    p = campo_csv(p, nome.data(), nome.size(), separador);
  }
  escreve_eco(nomes.data(), static_cast<std::size_t>(p - nomes.data()));
}

// The header held, the added columns' names put in after their columns.
void solta_cabecalho(char separador) {
  solta_ate_crs();
  ec.guardando = false;
  std::size_t feito = 0;
  std::uint64_t campos = ec.fins.size();
  for (int k = 0; k < cl.achadas.n; ++k) {
    const std::uint64_t campo = cl.achadas.campos[k];
    const std::size_t ate = campo <= ec.fins.size() ? ec.fins[campo - 1] : ec.cabecalho.size();
    escreve_eco(ec.cabecalho.data() + feito, ate - feito);
    feito = ate;
    for (; campos < campo; ++campos) escreve_eco(&separador, 1);
    nomes_acrescentados(cl.rotulos[k], separador);
  }
  escreve_eco(ec.cabecalho.data() + feito, ec.cabecalho.size() - feito);
  ec.cabecalho.clear();
  ec.fins.clear();
}

// The written form of a kind's number, in `saida` (no NUL), as
// formata_documento writes it: the kind's characters of the text, when
// there are as many as it has, in its form; their count, 0 for none. Here,
// not by the library, for speed: a NUL is one more byte that is not a
// character, as the reader counts it, and no text is copied or measured.
std::size_t forma_escrita(const ficha_documento &f, const char *texto, std::size_t n, bool cortado,
                          char *saida) {
  char caracteres[CONFERE_TAMANHO_MAXIMO] = {};
  int quantos = 0;
  if (cortado) return 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    const unsigned char e = f.alfanumerico != 0    ? caractere_alfanumerico(c)
                            : c >= '0' && c <= '9' ? c
                                                   : 0;
    if (e == 0) continue;
    if (quantos == f.tamanho) return 0;
    caracteres[quantos++] = static_cast<char>(e);
  }
  if (quantos != f.tamanho) return 0;
  char *p = saida;
  const char *c = caracteres;
  for (const char *m = f.forma; *m != '\0'; ++m) *p++ = *m == '#' ? *c++ : *m;
  return static_cast<std::size_t>(p - saida);
}

// A record's verdict, reason and written form, after its field, in one
// write.
void acrescenta(const opcoes_lote &o, const registro &reg) {
  solta_ate_crs();
  const char sep = o.regras.separador;
  // The fields a short record lacks, the three added, the written form
  // (quoted, each of its bytes doubled at worst).
  char linha[max_colunas + 64 + 2 * CONFERE_SAIDA_DOCUMENTO];
  char *p = linha;
  for (std::uint64_t i = 0; i < reg.faltam; ++i) {
    if (p == linha + max_colunas) {
      escreve_eco(linha, max_colunas);
      p = linha;
    }
    *p++ = sep;
  }
  // The verdict and the reason between separators, made once for each
  // reason.
  static std::string entre[CONFERE_MOTIVOS];
  std::string &meio = entre[reg.motivo];
  if (meio.empty() || meio[0] != sep)
    meio = std::string(1, sep) + (reg.motivo == CONFERE_VALIDO ? "sim" : "nao") + sep +
           nome_diagnostico(reg.motivo) + sep;
  std::memcpy(p, meio.data(), meio.size());
  p += meio.size();
  // The number's written form, read as it was judged: with its zeros back
  // under --zeros.
  char forma[CONFERE_SAIDA_DOCUMENTO];
  std::size_t n = 0;
  if (!o.regras.zeros) {
    n = forma_escrita(*ficha_do_documento(reg.tipo), reg.texto, reg.n, reg.cortado, forma);
  } else if (!reg.cortado && std::memchr(reg.texto, '\0', reg.n) == nullptr) {
    char texto[max_mostrado + 1];
    std::memcpy(texto, reg.texto, reg.n);
    texto[reg.n] = '\0';
    char numero[CONFERE_SAIDA_DOCUMENTO];
    const char *lido = texto;
    if (repoe_zeros(reg.tipo, texto, numero) == CONFERE_ZEROS_REPOSTOS) lido = numero;
    n = formata_documento(reg.tipo, lido, forma) != 0 ? std::strlen(forma) : 0;
  }
  if (n > 0) {
    if (o.mascara && reg.tipo == CONFERE_CPF) mascara(forma, n, forma);
    p = campo_csv(p, forma, n, sep);
  }
  escreve_eco(linha, static_cast<std::size_t>(p - linha));
}

// ---- --perfil: the kinds each column's values are valid as

// The most columns profiled; the fields past them are not looked at.
constexpr std::size_t max_perfil = 4096;

struct perfil_coluna {
  std::uint64_t validos[CONFERE_TIPOS];
  std::uint64_t algum;      // valid as some kind
  std::uint64_t invalidos;  // not empty, valid as none
};
struct perfil {
  std::uint64_t registros;
  std::vector<perfil_coluna> colunas;
};
perfil pf;

void conta_perfil(const opcoes_lote &o, const registro &reg) {
  const std::size_t j = reg.campo - 1;
  if (j >= max_perfil) return;
  if (j >= pf.colunas.size()) pf.colunas.resize(j + 1, perfil_coluna{});
  if (reg.vazio) return;
  perfil_coluna &c = pf.colunas[j];
  bool algum = false;
  if (!reg.cortado && std::memchr(reg.texto, '\0', reg.n) == nullptr) {
    char texto[max_mostrado + 1];
    std::memcpy(texto, reg.texto, reg.n);
    texto[reg.n] = '\0';
    for (int t = 1; t <= CONFERE_TIPOS; ++t) {
      const bool valido = o.regras.zeros ? diagnostica_repondo_zeros(t, texto) == CONFERE_VALIDO
                                         : confere_documento(t, texto) != 0;
      if (!valido) continue;
      ++c.validos[t - 1];
      algum = true;
    }
  }
  ++(algum ? c.algum : c.invalidos);
}

// A share, as a person reads it: one decimal, a point.
std::string parte(std::uint64_t n, std::uint64_t total) {
  const std::uint64_t milesimos = total == 0 ? 0 : (n * 1000 + total / 2) / total;
  return std::to_string(milesimos / 10) + "." + std::to_string(milesimos % 10) + "%";
}

void escreve_texto(const std::string &t) { escreve(s, t.data(), t.size()); }

std::string json(const std::string &t) {
  std::string saida = "\"";
  std::size_t i = 0;
  char pedaco[512];
  while (i < t.size())
    saida.append(pedaco, escapa_json(t.data(), t.size(), i, pedaco, sizeof pedaco));
  return saida + "\"";
}

// A column's profile as one JSON object.
std::string perfil_json(const char *arquivo, std::size_t j, const perfil_coluna &c,
                        std::uint64_t vazios) {
  std::string linha = "{\"arquivo\":" + json(arquivo) + ",\"coluna\":" + std::to_string(j + 1) +
                      ",\"nome\":" + (j < cl.nomes.size() ? json(cl.nomes[j]) : "null") +
                      ",\"registros\":" + std::to_string(pf.registros) + ",\"validos\":{";
  // The kinds it holds none of are left out, as in the text: of dozens of
  // kinds a column holds one or two.
  bool primeiro = true;
  for (int t = 1; t <= CONFERE_TIPOS; ++t) {
    if (c.validos[t - 1] == 0) continue;
    linha += std::string(primeiro ? "" : ",") + "\"" + nome_do_documento(t) +
             "\":" + std::to_string(c.validos[t - 1]);
    primeiro = false;
  }
  return linha + "},\"vazios\":" + std::to_string(vazios) +
         ",\"invalidos\":" + std::to_string(c.invalidos) + "}\n";
}

// The same as a line of text: the kinds it holds none of are left out.
std::string perfil_texto(std::size_t j, const perfil_coluna &c, std::uint64_t vazios) {
  const std::string total = std::to_string(pf.registros);
  std::string linha = std::to_string(j + 1);
  if (j < cl.nomes.size() && !cl.nomes[j].empty()) linha += " " + cl.nomes[j];
  linha += ":";
  for (int t = 1; t <= CONFERE_TIPOS; ++t)
    if (c.validos[t - 1] > 0)
      linha += std::string(" ") + nome_do_documento(t) + " " + std::to_string(c.validos[t - 1]) +
               " de " + total + " (" + parte(c.validos[t - 1], pf.registros) + ");";
  return linha + " vazios " + std::to_string(vazios) + "; invalidos " +
         std::to_string(c.invalidos) + "\n";
}

void mostra_perfil(const opcoes_lote &o, const char *arquivo) {
  if (!o.json)
    escreve_texto(std::string(arquivo) + ": " + std::to_string(pf.registros) +
                  (pf.registros == 1 ? " registro\n" : " registros\n"));
  for (std::size_t j = 0; j < pf.colunas.size() || j < cl.nomes.size(); ++j) {
    const perfil_coluna c = j < pf.colunas.size() ? pf.colunas[j] : perfil_coluna{};
    const std::uint64_t vazios = pf.registros - c.algum - c.invalidos;
    escreve_texto(o.json ? perfil_json(arquivo, j, c, vazios) : perfil_texto(j, c, vazios));
  }
}

// ---- Each input

// What each record comes to, as the options ask; false once nothing more of
// the input is wanted.
// A field of the header, kept; or its end, where the columns are found.
bool trata_cabecalho(const opcoes_lote &o, const registro &reg, contas &c, const char *arquivo) {
  if (reg.campo != 0) {
    cl.nomes.emplace_back(reg.texto, reg.n);
    if (o.forma == forma_saida::csv) {
      solta_ate_crs();
      ec.fins.push_back(ec.cabecalho.size());
    }
    return true;
  }
  if (o.forma == forma_saida::perfil) return true;
  if (!acha(o, true, c, arquivo)) return false;
  poe_colunas(l, cl.achadas.n, cl.achadas.campos, cl.achadas.tipos);
  if (o.forma == forma_saida::csv) solta_cabecalho(o.regras.separador);
  return true;
}

bool trata_registro(const opcoes_lote &o, const registro &reg, contas &c, const char *arquivo) {
  if (reg.cabecalho) return trata_cabecalho(o, reg, c, arquivo);
  if (o.forma == forma_saida::perfil) {
    if (reg.campo == 1) {
      if (pf.registros == o.primeiros && o.primeiros != 0) return false;
      ++pf.registros;
    }
    conta_perfil(o, reg);
    return true;
  }
  ++c.por_motivo[reg.motivo];
  if (reg.com_zeros) ++c.com_zeros;
  if (o.forma == forma_saida::csv) {
    acrescenta(o, reg);
  } else if (reg.motivo != CONFERE_VALIDO || o.todos) {
    // Of several kinds, an invalid record's kind is none: the column's.
    if (reg.coluna >= 0 && !o.colunas.empty()) r.varios = cl.achadas.tipos[reg.coluna].n_tipos > 1;
    relata(r, reg,
           o.com_coluna && reg.coluna >= 0 ? std::string_view(cl.rotulos[reg.coluna])
                                           : std::string_view());
  }
  return true;
}

// The report of the records of one column by number, what nearly every run
// is: kept small, to be made where the reader hands each record on.
inline void relata_simples(const opcoes_lote &o, const registro &reg, contas &c) {
  if (reg.cabecalho) return;
  ++c.por_motivo[reg.motivo];
  if (reg.com_zeros) ++c.com_zeros;
  if (reg.motivo != CONFERE_VALIDO || o.todos) relata(r, reg);
}

// Ready for an input: its columns as asked, until a header says where.
bool prepara(const opcoes_lote &o, const char *nome, contas &c) {
  abre_leitor(l, o.regras);
  abre_decodificador(d);
  muda_arquivo(r, nome);
  cl.nomes.clear();
  ec = eco_csv{true, o.regras.le_cabecalho, {}, {}, nullptr, nullptr, 0, false};
  pf = perfil{};
  if (o.colunas.empty() || o.regras.le_cabecalho) return true;
  return acha(o, false, c, nome);
}

void le_entrada(const opcoes_lote &o, const memoria_lote &memoria, int fd, const char *nome,
                contas &c);

// One input, from its start to its end or to a failed read. A record that a
// failed read cuts off is not judged: it was not read whole.
void confere_um(const opcoes_lote &o, const memoria_lote &memoria, const char *nome, contas &c) {
  const bool padrao = std::strcmp(nome, "-") == 0;
  const int fd = padrao ? 0 : abre_arquivo(nome);
  if (fd < 0) {
    avisa_arquivo(nome, falha_arquivo::abrir, -fd);
    c.erro = true;
    return;
  }
  le_entrada(o, memoria, fd, nome, c);
  c.vazios += l.vazios;
  if (!padrao) fecha_arquivo(fd);
}

void le_entrada(const opcoes_lote &o, const memoria_lote &memoria, int fd, const char *nome,
                contas &c) {
  bool segue = prepara(o, nome, c);
  const bool simples = o.forma == forma_saida::relatorio && !o.com_coluna;
  auto trata = [&](const registro &reg) {
    if (simples) {
      relata_simples(o, reg, c);
      return;
    }
    if (segue) segue = trata_registro(o, reg, c, nome);
  };
  auto leva = [&](const char *de, const char *ate) {
    ec.marca = ec.marca && d.com_marca;
    if (o.forma == forma_saida::csv) {
      alimenta_com_eco(l, de, ate, trata, [](const char *a, const char *b) { ecoa(a, b); });
      solta_ate_crs();  // the piece's bytes may not stay where they are
    } else {
      alimenta(l, de, ate, trata);
    }
  };
  // The output is tied to the input: whoever drives the program through
  // pipes has every answer before it could wait for more.
  entrada e{};
  abre_entrada(e, fd, memoria.leitura, memoria.tamanho_leitura, &s);
  abre_progresso(pr, o.progresso, nome, tamanho_arquivo(fd));
  trecho t{};
  std::uint64_t lidos = 0;
  while (segue && proximo_bloco(e, t)) {
    // The bytes lie in the buffer given, which the decoder may write.
    char *const de = memoria.leitura + (t.bytes - memoria.leitura);
    decodifica(d, de, de + t.n, leva);
    lidos += t.n;
    avanca(pr, lidos, l.linha - 1);
  }
  apaga(pr);
  if (e.erro != 0) {
    avisa_arquivo(nome, falha_arquivo::ler, e.erro);
    c.erro = true;
  } else if (s.erro == 0 && !c.uso) {
    if (segue) termina_decodificador(d, leva);
    // The decoder's last bytes may have ended the reading (trata sets segue).
    // cppcheck-suppress duplicateCondition
    if (segue) termina(l, trata);
    solta_tudo();
    if (o.forma == forma_saida::perfil && !c.uso) mostra_perfil(o, nome);
  }
}

// The rules with every kind that any column is read as.
regras_leitor unidas(const opcoes_lote &o) {
  regras_leitor u = o.regras;
  if (!o.colunas.empty()) u.n_tipos = 0;
  for (const coluna_pedida &p : o.colunas)
    for (int i = 0; i < p.tipos.n_tipos; ++i) poe_tipo(u, p.tipos.tipos[i]);
  return u;
}

void resume(const contas &c, const regras_leitor &regras) {
  // The reasons any of the kinds can give, in their order.
  unsigned motivos = 0;
  for (int i = 0; i < regras.n_tipos; ++i) motivos |= regras.fichas[i]->motivos;
  // And any other a record was given (uf_desconhecida, of --campo-uf).
  for (int m = CONFERE_VALIDO; m < CONFERE_MOTIVOS; ++m)
    if (c.por_motivo[m] > 0) motivos |= 1U << static_cast<unsigned>(m);
  const std::uint64_t total =
      std::accumulate(std::begin(c.por_motivo), std::end(c.por_motivo), std::uint64_t{0});
  std::fprintf(stderr, "registros: %llu\n", static_cast<unsigned long long>(total));
  for (int m = CONFERE_VALIDO; m < CONFERE_MOTIVOS; ++m) {
    if ((motivos & 1U << static_cast<unsigned>(m)) == 0) continue;
    std::fprintf(stderr, "%s: %llu\n", nome_diagnostico(m),
                 static_cast<unsigned long long>(c.por_motivo[m]));
  }
  if (regras.pula_vazios)
    std::fprintf(stderr, "vazios_pulados: %llu\n", static_cast<unsigned long long>(c.vazios));
}

}  // namespace

status_lote confere_lote(const opcoes_lote &o, const char *const *arquivos, int n,
                         const memoria_lote &memoria) {
  static const char *const padrao[] = {"-"};
  if (n == 0) {
    arquivos = padrao;
    n = 1;
  }
  abre_saida(s, 1, memoria.saida, memoria.tamanho_saida);
  const regras_leitor todas = unidas(o);
  abre_relator(r, s, o.json, o.mascara, todas);
  contas c{};
  for (int i = 0; i < n && s.erro == 0 && !c.uso; ++i) confere_um(o, memoria, arquivos[i], c);
  if (!descarrega(s)) {
    avisa_saida(s.erro);
    return lote_erro;
  }
  if (c.uso) return lote_uso;
  if (o.resumo) resume(c, todas);
  if (c.com_zeros > 0) avisa_zeros(c.com_zeros, o.regras);
  if (c.erro) return lote_erro;
  for (int m = CONFERE_VALIDO + 1; m < CONFERE_MOTIVOS; ++m)
    if (c.por_motivo[m] > 0) return lote_invalidos;
  return lote_validos;
}
