// What a design press leaves behind, written to files so that two builds can be
// compared byte for byte: the bar listing, every sheet as DXF and as a full listing.
#pragma once

#include "design_frames/core/Dxf.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextStream>

inline bool GravaReferencia(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// One line per bar: number, kinds, diameter, steel, ends and anchorage nodes.
inline QByteArray ListaBarrasReferencia(Armadura lista) {
  QByteArray t;
  QTextStream s(&t);
  s.setRealNumberPrecision(17);
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    s << a->n << ' ' << int(a->Tipo1) << ' ' << int(a->Tipo2) << ' ' << a->Dn << ' ' << a->SarmT << ' '
      << a->P1.x << ' ' << a->P1.y << ' ' << a->P1.z << ' ' << a->P2.x << ' ' << a->P2.y << ' ' << a->P2.z;
    for (Amarracao m = a->AmarrarP1; m; m = m->Next) s << " a " << m->P.x << ' ' << m->P.y << ' ' << m->P.z;
    for (Amarracao m = a->AmarrarP2; m; m = m->Next) s << " b " << m->P.x << ' ' << m->P.y << ' ' << m->P.z;
    s << '\n';
  }
  s.flush();
  return t;
}

// Every sheet of the list as its DXF file <pasta>/<prefixo>_<n>.dxf.
inline bool FolhasDxfReferencia(const QString& pasta, const QString& prefixo, const ListaFolhas& L, JanelaDxf j) {
  QString camada;
  int omitidas = 0;
  const LarguraTextoDxf largura = [](const QString& texto) { return 5.0 * double(texto.size()); };
  for (FolhaDesenho* f = L.PrimeiraFolha; f; f = f->Next)
    if (!GravaReferencia(pasta + QStringLiteral("/%1_%2.dxf").arg(prefixo).arg(f->NumFolha),
                         DxfFolha(*f, j, camada, largura, omitidas)))
      return false;
  return true;
}

// Every sheet line at full precision (kinds, points, diameter, text and its place)
// and every extents record, in one file.
inline bool LinhasFolhasReferencia(const QString& caminho, const ListaFolhas& L) {
  QByteArray t;
  QTextStream s(&t);
  s.setRealNumberPrecision(17);
  for (FolhaDesenho* f = L.PrimeiraFolha; f; f = f->Next) {
    s << "sheet " << f->NumFolha << ' ' << f->Titulo << '\n';
    for (LineApo2D l = f->PrimeiraLinha; l; l = l->Next)
      s << int(l->LineType) << ' ' << int(l->LajeType) << ' ' << l->Dn_CFlex << ' ' << l->Pontos.x1 << ' '
        << l->Pontos.y1 << ' ' << l->Pontos.x2 << ' ' << l->Pontos.y2 << ' ' << l->TexPos.x << ' ' << l->TexPos.y
        << ' ' << l->Texto << '\n';
  }
  for (LimitesFolha* r = L.PrimeirosLimites; r; r = r->Next)
    s << "extents " << r->NumFolha << ' ' << r->XMin << ' ' << r->XMax << ' ' << r->YMin << ' ' << r->YMax << '\n';
  s.flush();
  return GravaReferencia(caminho, t);
}
