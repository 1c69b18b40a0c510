// Test helper: tag-pair DXF reader.
#include "support/LeitorDxf.h"

#include <cmath>
#include <cstdlib>

std::string EntidadeDxf::Texto(int codigo) const {
  auto it = valores.find(codigo);
  return it == valores.end() ? std::string() : it->second;
}

double EntidadeDxf::Real(int codigo) const {
  auto it = valores.find(codigo);
  // An absent code gives NAN, and any comparison with NAN is false, so a missing coordinate never
  // matches in TemLinhaDxf.
  return it == valores.end() ? NAN : std::strtod(it->second.c_str(), nullptr);
}

namespace {
// Leading spaces are dropped so right-aligned codes such as "  0" parse, but any trailing
// character, a space included, makes the text invalid; empty or all-space text is rejected.
bool Inteiro(const std::string& s, int& v) {
  std::string t = s;
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  if (t.empty()) return false;
  char* fim = nullptr;
  const long l = std::strtol(t.c_str(), &fim, 10);
  if (*fim != '\0') return false;
  v = int(l);
  return true;
}

bool Real(const std::string& s, double& v) {
  char* fim = nullptr;
  v = std::strtod(s.c_str(), &fim);
  // Rejects empty text, trailing characters and values that parse to infinity or NaN; leading
  // whitespace is skipped by strtod.
  return !s.empty() && *fim == '\0' && std::isfinite(v);
}

// The value type of a group code: 'r' real, 'i' integer, 's' string.
char TipoCodigo(int c) {
  // Examples: code 10 (a coordinate) gives 'r', 62 gives 'i', and 0, 2 and 6 fall through to 's'.
  if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239)) return 'r';
  if ((c >= 60 && c <= 99) || (c >= 170 && c <= 179) || (c >= 270 && c <= 289)) return 'i';
  return 's';
}
}  // namespace

FicheiroDxf LeDxf(const QByteArray& bytes) {
  FicheiroDxf f;
  std::vector<std::string> linhas;
  qsizetype i = 0;
  while (i < bytes.size()) {
    // Every line, the last one too, must end in CR LF; a lone CR or LF inside a line is an error.
    // The first error returns f with erro set and whatever was read so far.
    const qsizetype j = bytes.indexOf("\r\n", i);
    if (j < 0) {
      f.erro = QStringLiteral("last line without CR LF");
      return f;
    }
    const std::string l(bytes.constData() + i, size_t(j - i));
    if (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos) {
      f.erro = QStringLiteral("bare CR or LF in a line");
      return f;
    }
    linhas.push_back(l);
    i = j + 2;
  }
  f.linhas = int(linhas.size());
  // Lines come in pairs (group code, then value), so an odd count cannot be paired.
  if (linhas.size() % 2) {
    f.erro = QStringLiteral("odd number of lines");
    return f;
  }
  // seccao and tabela are empty outside a section or table and hold "?" from SECTION or TABLE
  // until the code-2 pair that names it.
  std::string seccao, tabela;
  EntidadeDxf* actual = nullptr;
  CamadaLida* camada = nullptr;
  bool fim = false;
  for (size_t k = 0; k < linhas.size(); k += 2) {
    if (fim) {
      f.erro = QStringLiteral("data after EOF");
      return f;
    }
    int codigo;
    if (!Inteiro(linhas[k], codigo)) {
      f.erro = QStringLiteral("group code is not an integer: ") + QString::fromStdString(linhas[k]);
      return f;
    }
    const std::string& v = linhas[k + 1];
    const char tipo = TipoCodigo(codigo);
    int iv = 0;
    double rv = 0;
    if ((tipo == 'i' && !Inteiro(v, iv)) || (tipo == 'r' && !Real(v, rv))) {
      f.erro = QStringLiteral("bad value for code %1: ").arg(codigo) + QString::fromStdString(v);
      return f;
    }
    // Code 0 starts a new item, so actual and camada are cleared first and later pairs are never
    // attached to the previous entity or layer.
    if (codigo == 0) {
      actual = nullptr;
      camada = nullptr;
      if (v == "SECTION") {
        if (!seccao.empty()) {
          f.erro = QStringLiteral("SECTION inside a section");
          return f;
        }
        seccao = "?";
      } else if (v == "ENDSEC") {
        if (seccao.empty() || !tabela.empty()) {
          f.erro = QStringLiteral("unbalanced ENDSEC");
          return f;
        }
        seccao.clear();
      } else if (v == "EOF") {
        if (!seccao.empty()) {
          f.erro = QStringLiteral("EOF inside a section");
          return f;
        }
        fim = true;
      } else if (seccao.empty()) {
        f.erro = QStringLiteral("entity outside a section: ") + QString::fromStdString(v);
        return f;
      } else if (v == "TABLE") {
        if (seccao != "TABLES" || !tabela.empty()) {
          f.erro = QStringLiteral("misplaced TABLE");
          return f;
        }
        tabela = "?";
      } else if (v == "ENDTAB") {
        if (tabela.empty()) {
          f.erro = QStringLiteral("unbalanced ENDTAB");
          return f;
        }
        tabela.clear();
      } else if (seccao == "TABLES") {
        // Only a LAYER table holding LAYER entries is accepted in TABLES.
        if (tabela != "LAYER" || v != "LAYER") {
          f.erro = QStringLiteral("unexpected table entry ") + QString::fromStdString(v);
          return f;
        }
        f.camadas.push_back({});
        camada = &f.camadas.back();
      } else if (seccao == "ENTITIES") {
        f.entidades.push_back({v, {}});
        // The pointer into the vector stays valid because the next push_back into either vector
        // always follows a code 0, which clears actual first.
        actual = &f.entidades.back();
      } else {
        f.erro = QStringLiteral("unexpected item in section ") + QString::fromStdString(seccao);
        return f;
      }
      continue;
    }
    // Example: the pairs "0 SECTION" then "2 ENTITIES" set seccao to ENTITIES and record it in
    // f.seccoes.
    if (codigo == 2 && seccao == "?") {
      seccao = v;
      f.seccoes.push_back(v);
    } else if (codigo == 2 && tabela == "?") {
      tabela = v;
    } else if (codigo == 70 && tabela == "LAYER" && !camada) {
      f.camadasDeclaradas = iv;
    } else if (camada) {
      if (codigo == 2) camada->nome = v;
      if (codigo == 62) camada->cor = iv;
      if (codigo == 6) camada->tipoLinha = v;
    } else if (actual) {
      // Pairs outside entities and layers (headers, other sections) are read and checked but not
      // kept.
      actual->valores.emplace(codigo, v);
    }
  }
  if (!fim) f.erro = QStringLiteral("no EOF");
  return f;
}

// Compares only x and y (codes 10, 20, 11, 21) and accepts the line in either direction, each
// coordinate within tol.
bool TemLinhaDxf(const FicheiroDxf& f, double x1, double y1, double x2, double y2, double tol) {
  const auto perto = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
  for (const EntidadeDxf& e : f.entidades) {
    if (e.tipo != "LINE") continue;
    const double a = e.Real(10), b = e.Real(20), c = e.Real(11), d = e.Real(21);
    if ((perto(a, x1) && perto(b, y1) && perto(c, x2) && perto(d, y2)) ||
        (perto(a, x2) && perto(b, y2) && perto(c, x1) && perto(d, y1)))
      return true;
  }
  return false;
}
