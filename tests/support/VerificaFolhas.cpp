// Headless sheet checks: text boxes and their overlaps, and the frame design's
// drawn sections and hoop schedules against the laid bars.
#include "support/VerificaFolhas.h"

#include "design_frames/core/Recorte.h"

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "analysis/core/Vectores.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace {
// The overlap a sheet allows a text (1 mm, as the layout places them), with a
// margin for the rounding of coordinates that stand exactly that far in.
constexpr double FolgaFolha = 0.001 + 1e-6;
}  // namespace

// Walks the drawn records from PrimeiraLinhaDesenhada while a successor exists, so the last node
// is never read. Each text of 1 to 99 characters gets a box 0.035 m per character wide, centred on
// TexPos.x and rising 0.05 m from TexPos.y. For example, "Beam 3" (6 characters) is 0.21 m wide,
// spanning x − 0.105 to x + 0.105.
std::vector<TextoFolha> TextosFolha(const FolhaDesenho& folha, ConvencaoFolha c) {
  std::vector<TextoFolha> r;
  for (LineApo2D l = PrimeiraLinhaDesenhada(folha, c); l && l->Next; l = l->Next) {
    if (l->Texto.isEmpty() || l->Texto.size() > 99) continue;
    const double w = 0.035 * double(l->Texto.size());
    r.push_back({l->Texto, l->TexPos.x - w / 2, l->TexPos.y, l->TexPos.x + w / 2, l->TexPos.y + 0.05});
  }
  return r;
}

std::vector<QString> TextosSobrepostos(const FolhaDesenho& folha, ConvencaoFolha c) {
  std::vector<TextoFolha> t = TextosFolha(folha, c);
  // Sorting by left edge makes this a plane sweep: each text is only compared with the earlier
  // texts still held in activos.
  std::sort(t.begin(), t.end(), [](const TextoFolha& a, const TextoFolha& b) { return a.x0 < b.x0; });
  std::vector<QString> r;
  std::vector<const TextoFolha*> activos;
  constexpr double folga = FolgaFolha;
  for (const TextoFolha& a : t) {
    // Later texts start at or right of a.x0, so a box ending within the slack of a.x0 can never
    // overlap any of them across by more than the slack. Dropping it here is final.
    std::erase_if(activos, [&](const TextoFolha* b) { return b->x1 <= a.x0 + folga; });
    // Every box left in activos starts at or before a.x0 and ends past a.x0 + folga. Each text is
    // at least 0.035 m wide, so only the vertical overlap is left to test.
    for (const TextoFolha* b : activos)
      if (std::min(a.y1, b->y1) - std::max(a.y0, b->y0) > folga)
        r.push_back(QStringLiteral("sheet %1: \"%2\" / \"%3\"").arg(folha.NumFolha).arg(b->texto, a.texto));
    // The pointer stays valid because t is not changed after the sort.
    activos.push_back(&a);
  }
  return r;
}

std::vector<QString> TextosSobreLinhas(const FolhaDesenho& folha, ConvencaoFolha c) {
  std::vector<TextoFolha> t = TextosFolha(folha, c);
  std::vector<QString> r;
  constexpr double folga = FolgaFolha;
  // Whether the segment p-q enters the box shrunk by the slack.
  const auto corta = [&](const TextoFolha& b, double px, double py, double qx, double qy) {
    // The box is shrunk by the slack on every side, so a line that only grazes a text within 1 mm
    // of its edge is not reported.
    return SegmentoEntraCaixa(b.x0 + folga, b.y0 + folga, b.x1 - folga, b.y1 - folga, {px, py, qx, qy});
  };
  for (LineApo2D l = PrimeiraLinhaDesenhada(folha, c); l && l->Next; l = l->Next) {
    if (l->LineType != Contorno && l->LineType != Transv && l->LineType != CFlex && l->LineType != Flexao &&
        l->LineType != Metalico)
      continue;
    const Ponto2D& p = l->Pontos;
    if (p.x1 == 0 && p.y1 == 0 && p.x2 == 0 && p.y2 == 0) continue;  // a text or an end mark
    std::vector<std::array<double, 4>> partes;
    if (l->LineType == CFlex) {
      // A cut bar's centre is the negation of x1, y1, and Dn_CFlex (mm) / 2000 is its radius in
      // metres. Dn 20 gives m = 0.01, a square 0.02 m across whose four sides are tested.
      const double x = -p.x1, y = -p.y1, m = l->Dn_CFlex / 2000.0;
      partes = {{x - m, y - m, x + m, y - m}, {x + m, y - m, x + m, y + m}, {x + m, y + m, x - m, y + m},
                {x - m, y + m, x - m, y - m}};
    } else {
      partes = {{p.x1, p.y1, p.x2, p.y2}};
    }
    for (const TextoFolha& b : t)
      for (const auto& s : partes)
        if (corta(b, s[0], s[1], s[2], s[3])) {
          r.push_back(QStringLiteral("sheet %1: \"%2\" / line %3 (%4, %5)-(%6, %7)")
                          .arg(folha.NumFolha)
                          .arg(b.texto)
                          .arg(int(l->LineType))
                          .arg(s[0], 0, 'f', 3)
                          .arg(s[1], 0, 'f', 3)
                          .arg(s[2], 0, 'f', 3)
                          .arg(s[3], 0, 'f', 3));
          // Only one report is made per text and line, even when several sides of a square cross
          // the text.
          break;
        }
  }
  return r;
}

std::vector<QString> SobreTituloFolha(const FolhaDesenho& folha, ConvencaoFolha c) {
  std::vector<QString> r;
  // An empty title has no box, so nothing is checked.
  if (folha.Titulo.isEmpty()) return r;
  constexpr double folga = FolgaFolha;
  const double tx0 = 0, ty0 = 0, tx1 = 0.09 * double(folha.Titulo.size()), ty1 = 0.1;
  const auto onde = [&](const QString& o) {
    return QStringLiteral("sheet %1 \"%2\": %3").arg(folha.NumFolha).arg(folha.Titulo, o);
  };
  // Whether the segment p-q enters the title's box shrunk by the slack.
  const auto corta = [&](double px, double py, double qx, double qy) {
    return SegmentoEntraCaixa(tx0 + folga, ty0 + folga, tx1 - folga, ty1 - folga, {px, py, qx, qy});
  };
  for (LineApo2D l = PrimeiraLinhaDesenhada(folha, c); l && l->Next; l = l->Next) {
    if (!l->Texto.isEmpty() && l->Texto.size() <= 99) {
      const double n = double(l->Texto.size());
      // This box differs from TextosFolha's: it runs half the width left of the point and the full
      // width right of it. For n = 4 it spans x − 0.07 to x + 0.14.
      const double x0 = l->TexPos.x - 0.0175 * n, x1 = l->TexPos.x + 0.035 * n;
      const double y0 = l->TexPos.y, y1 = l->TexPos.y + 0.05;
      if (std::min(x1, tx1) - std::max(x0, tx0) > folga && std::min(y1, ty1) - std::max(y0, ty0) > folga)
        r.push_back(onde(QStringLiteral("text \"%1\" at (%2, %3)").arg(l->Texto).arg(l->TexPos.x, 0, 'f', 3).arg(
            l->TexPos.y, 0, 'f', 3)));
    }
    // The text test above runs for every record; only the geometry test below is limited to these
    // line kinds.
    if (l->LineType != Contorno && l->LineType != Transv && l->LineType != CFlex && l->LineType != Flexao &&
        l->LineType != Metalico)
      continue;
    const Ponto2D& p = l->Pontos;
    // Cut bars are handled before the all-zero skip below, so a circle centred at the origin is
    // still tested.
    if (l->LineType == CFlex) {
      const double x = -p.x1, y = -p.y1, m = l->Dn_CFlex / 2000.0;
      // The square is tested by its two diagonals. Any square that reaches into the shrunk box
      // meets at least one of them.
      if (corta(x - m, y - m, x + m, y + m) || corta(x - m, y + m, x + m, y - m))
        r.push_back(onde(QStringLiteral("a cut bar at (%1, %2)").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3)));
      continue;
    }
    if (p.x1 == 0 && p.y1 == 0 && p.x2 == 0 && p.y2 == 0) continue;
    if (corta(p.x1, p.y1, p.x2, p.y2))
      r.push_back(onde(QStringLiteral("line %1 (%2, %3)-(%4, %5)")
                           .arg(int(l->LineType))
                           .arg(p.x1, 0, 'f', 3)
                           .arg(p.y1, 0, 'f', 3)
                           .arg(p.x2, 0, 'f', 3)
                           .arg(p.y2, 0, 'f', 3)));
  }
  return r;
}

namespace {

using Contagem = std::map<int, int>;  // diameter (mm) -> bars

// Diameters come out ascending because Contagem is a std::map. For example, {12: 2, 16: 3} gives
// "2 x 12, 3 x 16", and an empty count gives an empty string.
QString Texto(const Contagem& c) {
  QStringList l;
  for (const auto& [d, n] : c) l << QStringLiteral("%1 x %2").arg(n).arg(d);
  return l.join(QStringLiteral(", "));
}

// Rows and columns are read from 1: row i's columns 1 to 3 are axis i.
Ponto Eixo(const MTX3D& E, int i) { return {E[i][1], E[i][2], E[i][3]}; }

// The longitudinal bars of the design that cross the plane normal to M at t from
// its Pontos1 inside M's section (1 mm of a face), along M (|cos| > 0.99). A bar that stops at the plane
// (its end within 1.5 mm of it, along the bar) crosses it only with a bar going on
// from the same place (within a diameter) on the other side: the two are one bar.
Contagem Cortadas(const Apontar& M, double t) {
  const MTX3D E = EixosOuZero(M);
  const Ponto e1 = Eixo(E, 1), e2 = Eixo(E, 2), e3 = Eixo(E, 3);
  // C is the cut point, t along e1 from Pontos1. The plane passes through C with e1 as its normal.
  const Ponto C{M.Pontos1.x + t * e1.x, M.Pontos1.y + t * e1.y, M.Pontos1.z + t * e1.z};
  // The section box is b by h, centred Db along e2 and Dh along e3 from the axis; these are the
  // values the test at the crossing point uses.
  const double b = M.Int[2], h = M.Int[3], Db = M.Int[13], Dh = M.Int[14];
  Contagem r;
  struct Ponta {
    Ponto X;
    int Dn;
    bool acima;
  };
  std::vector<Ponta> atravessam, pontas;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    // Only these four kinds count as longitudinal bars; every other kind of bar is skipped.
    if (a->Tipo1 != T_P3 && a->Tipo1 != T_N3 && a->Tipo1 != T_P2 && a->Tipo1 != T_N2) continue;
    const double s1 = Escalar(Menos(a->P1, C), e1), s2 = Escalar(Menos(a->P2, C), e1);
    // s1 and s2 are the ends' signed offsets from the plane. Equal offsets mean the bar is
    // parallel to the plane, and the negated test also drops NaN.
    if (!(std::fabs(s1 - s2) > 1e-6)) continue;  // along the plane
    const double Lb = std::hypot(a->P2.x - a->P1.x, a->P2.y - a->P1.y, a->P2.z - a->P1.z);
    // A member's own bars run along it: those of a member crossing it (the other
    // diagonal of an X) are not its section's.
    if (!(std::fabs(s2 - s1) > 0.99 * Lb)) continue;
    // This turns 1.5 mm along the bar into offset along the normal. For a bar square to the plane,
    // folga = 0.0015.
    const double folga = 0.0015 * std::fabs(s1 - s2) / Lb;
    if (std::min(s1, s2) > folga || std::max(s1, s2) < -folga) continue;
    // k interpolates the crossing point X. It may fall just outside 0 to 1 when an end lies within
    // the slack beyond the plane.
    const double k = s1 / (s1 - s2);
    const Ponto X{a->P1.x + k * (a->P2.x - a->P1.x), a->P1.y + k * (a->P2.y - a->P1.y),
                  a->P1.z + k * (a->P2.z - a->P1.z)};
    const Ponto q = Menos(X, C);
    if (std::fabs(Escalar(q, e2) - Db) > b / 2 + 0.001 || std::fabs(Escalar(q, e3) - Dh) > h / 2 + 0.001) continue;
    // This is the distance along the bar from X to its nearer end. For s1 = −0.001, s2 = 2.999 and
    // Lb = 3 it gives 0.001, so the bar is an end. acima is true because the far end (s2) lies on
    // the positive side.
    const double paraPonta = std::min(std::fabs(s1), std::fabs(s2)) * Lb / std::fabs(s1 - s2);
    if (paraPonta < 0.0015) {
      pontas.push_back({X, a->Dn, (std::fabs(s1) < std::fabs(s2) ? s2 : s1) > 0});
      continue;
    }
    // A bar that truly crosses the plane is counted at once. Its point is kept so that ends lying
    // next to it are not counted again.
    atravessam.push_back({X, a->Dn, false});
    ++r[a->Dn];
  }
  const auto junto = [](const Ponta& p, const Ponta& q) {
    return std::hypot(p.X.x - q.X.x, p.X.y - q.X.y, p.X.z - q.X.z) < std::max(p.Dn, q.Dn) / 1000.0;
  };
  std::vector<char> feita(pontas.size(), 0);
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    // An end beside a through bar already belongs to that bar's count and is skipped. Otherwise it
    // is paired with one unpaired end from the other side within a diameter, and the pair counts
    // once. An end left without a partner is never counted.
    if (feita[i] || std::any_of(atravessam.begin(), atravessam.end(), [&](const Ponta& q) { return junto(pontas[i], q); }))
      continue;
    for (std::size_t j = i + 1; j < pontas.size(); ++j)
      if (!feita[j] && pontas[j].acima != pontas[i].acima && junto(pontas[i], pontas[j])) {
        feita[i] = feita[j] = 1;
        ++r[pontas[i].Dn];
        break;
      }
  }
  return r;
}

// Adds every "count Dndiameter" match across all lines, so a repeated diameter sums. For example,
// "3 Dn16, 2 Dn12" gives {12: 2, 16: 3}.
Contagem DoRotulo(const QStringList& linhas) {
  static const QRegularExpression re(QStringLiteral("(\\d+) Dn(\\d+)"));
  Contagem c;
  for (const QString& l : linhas)
    for (auto it = re.globalMatch(l); it.hasNext();) {
      const auto m = it.next();
      c[m.captured(2).toInt()] += m.captured(1).toInt();
    }
  return c;
}

}  // namespace

VerificacaoFolhas VerificaFolhasPortico() {
  VerificacaoFolhas v;
  // The bars by the number the sheets name them by, and by their calculation number.
  std::unordered_map<int, Aponta> porVista;
  // Slot 0 is null so that porNumero[n] is the n-th element record counting from 1, as the hoops'
  // a->n index it below.
  std::vector<Aponta> porNumero{nullptr};
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    porNumero.push_back(r);
    // When two records share a view number, the later one wins.
    porVista[NumeroVistaDimensionamento(r)] = r;
  }
  static const QRegularExpression nomeSeccao(QStringLiteral("^(Colmn \\d+|Beam .*) \\((\\d+)\\)Story\\["));
  static const QRegularExpression nomeGrupo(QStringLiteral("^Colmn (\\d+)$"));
  static const QRegularExpression seccaoA(QStringLiteral("^Section at (-?[0-9.]+) m$"));
  static const QRegularExpression rotulo(QStringLiteral("^(C=|P3=|P2=)"));
  static const QRegularExpression escala(QStringLiteral("^(\\d+)f(\\d+) L=[0-9.]+$"));
  std::map<QString, std::vector<Contagem>> doGrupo;  // storey sections by group name
  std::vector<std::pair<QString, Contagem>> grupos;
  Contagem listados;
  std::set<const Apontar*> comSeccao;

  const auto folhaLida = [&](const FolhaDesenho& f) {
    for (auto [de, para] : {std::pair{SobreTituloFolha(f), &v.sobreTitulo},
                            std::pair{TextosSobreLinhas(f), &v.textosSobreLinhas},
                            std::pair{TextosSobrepostos(f), &v.textosSobrepostos}})
      para->insert(para->end(), de.begin(), de.end());
  };
  // The group sheet is checked first. The guard at the top of the loop keeps its three checks from
  // running twice.
  if (FolhaPilares && FolhaPilares->PrimeiraLinha) folhaLida(*FolhaPilares);
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next) {
    if (!f->PrimeiraLinha) continue;
    if (f != FolhaPilares) folhaLida(*f);
    // Hoop schedules are read only from sheets whose title holds "RC Beam".
    const bool vigas = f->Titulo.contains(QStringLiteral("RC Beam"));
    Contagem circulos;
    QStringList textos;
    const Apontar* ultimo = nullptr;
    // Handles one block: the Dados texts gathered together with the circles counted since the
    // previous block, which are drawn ahead of the texts.
    const auto bloco = [&]() {
      QStringList barras;
      QString nome, em;
      for (const QString& t : textos) {
        // Label lines are taken only before a name or section line appears: blank lines, lines
        // starting "C=", "P3=" or "P2=", and comma continuations.
        if (nome.isEmpty() && em.isEmpty() && (t.isEmpty() || rotulo.match(t).hasMatch() || t.startsWith(',')))
          barras << t;
        else if (t.startsWith(QStringLiteral("Colmn")) || t.startsWith(QStringLiteral("Beam")))
          nome = t;
        else if (t.startsWith(QStringLiteral("Section at")))
          em = t;
        // Schedule lines are counted whichever branch took the text.
        if (vigas)
          if (const auto m = escala.match(t); m.hasMatch()) listados[m.captured(2).toInt()] += m.captured(1).toInt();
      }
      // A column's name alone on another sheet than the group sheet is a plan label.
      if (f != FolhaPilares && nomeGrupo.match(nome).hasMatch() && circulos.empty() && barras.isEmpty()) return;
      const Contagem rot = DoRotulo(barras);
      const QString onde = QStringLiteral("sheet %1 \"%2\": ").arg(f->NumFolha).arg(nome.isEmpty() ? em : nome);
      // With no name, a block is an error only if it drew circles.
      if (nome.isEmpty() && em.isEmpty()) {
        if (!circulos.empty()) v.erros.push_back(onde + QStringLiteral("bars drawn with no section label"));
        return;
      }
      if (rot != circulos)
        v.erros.push_back(onde + QStringLiteral("label %1 for %2 drawn").arg(Texto(rot), Texto(circulos)));
      // Group sections are only recorded here; they are checked against storey sections after
      // every sheet is read.
      if (const auto m = nomeGrupo.match(nome); m.hasMatch()) {
        grupos.push_back({nome, circulos});
        return;
      }
      if (const auto m = nomeSeccao.match(nome); m.hasMatch()) {
        const auto it = porVista.find(m.captured(2).toInt());
        if (it == porVista.end()) {
          v.erros.push_back(onde + QStringLiteral("no bar of that number"));
          return;
        }
        ultimo = it->second;
        comSeccao.insert(ultimo);
        // The name read back whole: the member's own group or beam number.
        const QString proprio = ultimo->Texto[5].toQString();
        const QString lido = m.captured(1);
        if (lido != (nome.startsWith(QStringLiteral("Colmn")) ? proprio : QStringLiteral("Beam ") + proprio))
          v.erros.push_back(onde + QStringLiteral("names bar %1 of label \"%2\"").arg(m.captured(2), proprio));
        const double L = Distancia(ultimo->Pontos1, ultimo->Pontos2);
        // A named section is cut at mid-length of its member.
        const Contagem c = Cortadas(*ultimo, L / 2);
        ++v.seccoes;
        if (c != circulos)
          v.erros.push_back(onde + QStringLiteral("%1 drawn, %2 laid").arg(Texto(circulos), Texto(c)));
        if (nome.startsWith(QStringLiteral("Colmn"))) doGrupo[m.captured(1)].push_back(circulos);
        return;
      }
      // A "Section at" block belongs to the member last named on this sheet. Before any member is
      // named, it is ignored.
      if (const auto m = seccaoA.match(em); m.hasMatch() && ultimo) {
        const double L = Distancia(ultimo->Pontos1, ultimo->Pontos2);
        const double z = m.captured(1).toDouble();
        // The printed height is read from the lower end: from Pontos1 when e1 rises, otherwise
        // from Pontos2 as L − z.
        const bool sobe = EixosOuZero(*ultimo)[1][3] >= 0;
        ++v.seccoes;
        // The height is printed to the cm: one of the cuts it stands for.
        bool achou = false;
        Contagem c;
        // Tries z, z − 5 mm and z + 5 mm. For a printed 1.25 this means 1.25, 1.245 and 1.255; on
        // a miss, c holds the last cut for the message.
        for (double d : {0.0, -0.005, 0.005}) {
          c = Cortadas(*ultimo, sobe ? z + d : L - z - d);
          if ((achou = c == circulos)) break;
        }
        if (!achou) v.erros.push_back(onde + QStringLiteral("%1 drawn, %2 laid").arg(Texto(circulos), Texto(c)));
      }
    };
    // A run of Dados texts is closed by the first record of another kind, and that record's
    // circle, if any, starts the next block's count.
    for (LineApo2D l = PrimeiraLinhaDesenhada(*f, ConvencaoFolha::Portico); l && l->Next; l = l->Next) {
      if (l->LineType == Dados) {
        textos << l->Texto;
        continue;
      }
      if (!textos.isEmpty()) {
        bloco();
        circulos.clear();
        textos.clear();
      }
      if (l->LineType == CFlex) ++circulos[l->Dn_CFlex];
    }
    // Texts or circles left at the sheet's end form a last block.
    if (!textos.isEmpty() || !circulos.empty()) bloco();
  }
  // Every group of the building has its section on the group sheet, once, and
  // the sheet names no other group.
  std::map<QString, int> naFolha, doEdificio;
  for (const auto& [nome, c] : grupos) ++naFolha[nome];
  for (Aponta r : porNumero)
    if (r && r->Texto[2] == "RC Column" && r->Texto[5].toQString().startsWith(QStringLiteral("Colmn ")))
      ++doEdificio[r->Texto[5].toQString()];
  for (const auto& [nome, n] : doEdificio)
    if (naFolha[nome] != 1) v.erros.push_back(QStringLiteral("group \"%1\": %2 group sections").arg(nome).arg(naFolha[nome]));
  for (const auto& [nome, n] : naFolha)
    if (n > 0 && !doEdificio.contains(nome)) v.erros.push_back(QStringLiteral("group section \"%1\" of no column").arg(nome));
  for (const auto& [nome, c] : grupos) {
    ++v.grupos;
    const auto& s = doGrupo[nome];
    // A group section is compared with the drawn circles of its storey sections, not with the laid
    // bars.
    if (std::find(s.begin(), s.end(), c) == s.end())
      v.erros.push_back(QStringLiteral("group section \"%1\": %2 drawn, like no storey of the group")
                            .arg(nome, Texto(c)));
  }
  const auto mm = [](const Ponto& p) {
    // Coordinates are rounded to whole millimetres so that ends differing by float noise give the
    // same key.
    return QStringLiteral("%1,%2,%3").arg(std::llround(p.x * 1000)).arg(std::llround(p.y * 1000)).arg(std::llround(p.z * 1000));
  };
  for (Aponta r : porNumero) {
    if (!r || r->Texto[3] == "N Contorno") continue;
    const bool viga = r->Texto[2] == "RC Beam";
    if (!viga && !(r->Texto[2] == "RC Column")) continue;
    QString a = mm(r->Pontos1), b = mm(r->Pontos2);
    // Putting the two ends in string order makes a bar and its reverse produce the same entry.
    if (b < a) std::swap(a, b);
    v.rotulos.push_back((a + '|' + b + '|' + r->Texto[5].toQString()).toStdString());
    if (viga && !comSeccao.contains(r))
      v.vigasSemSeccao.push_back(QStringLiteral("%1 (%2)").arg(NumeroVistaDimensionamento(r)).arg(r->Texto[5].toQString()));
  }
  std::sort(v.rotulos.begin(), v.rotulos.end());
  Contagem laidos;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    // A T_T bar's n is a calculation number. Values outside 1 to porNumero.size() − 1 are skipped
    // before the index is used.
    if (a->Tipo1 != T_T || a->n < 1 || std::size_t(a->n) >= porNumero.size()) continue;
    if (porNumero[std::size_t(a->n)]->Texto[2] == "RC Beam") ++laidos[a->Dn];
  }
  for (const auto& [d, n] : laidos) v.estribosLaidos += n;
  for (const auto& [d, n] : listados) v.estribosListados += n;
  // The beam hoops laid and those listed must agree diameter by diameter, not only in total.
  if (laidos != listados)
    v.erros.push_back(QStringLiteral("hoops of the beams: %1 listed, %2 laid").arg(Texto(listados), Texto(laidos)));
  return v;
}
