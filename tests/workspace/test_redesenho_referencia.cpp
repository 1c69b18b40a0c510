// The whole picture of a small frame (bars, supports, loads of every kind, a floor)
// against a stored reference: the redraw may get faster, never different.
#include "support/ListaTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Projeccao.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {
const QString Referencia = QStringLiteral(TRELIX_TESTS_DIR "/workspace/dados/vista_portico.png");

void Junta(const Apontar& r) { FimListaModelo = AcrescentaNoFim(FimListaModelo, r); }

// Two bays by two stories with a support under each column, distributed loads of
// changing intensity on the beams, nodal loads with moments, a continuous support
// and a floor on the first story.
void Portico() {
  ReiniciaEstadoWorkspace();
  for (int i = 0; i <= 2; ++i) {
    Apontar s = RegistoModelo(Apoio, {4.0 * i, 0, 0}, {4.0 * i, 0, 0}, "Encastrado");
    for (int k = 1; k <= 6; ++k) s.Int[k] = (i == 1 && k > 3) ? 0 : 1;
    Junta(s);
  }
  Apontar continuo = RegistoModelo(ApoC, {0, 3, 0}, {8, 3, 0});
  continuo.Int[3] = 1;
  continuo.Int[5] = 1;
  Junta(continuo);
  for (int a = 1; a <= 2; ++a) {
    const double z = 3.0 * a;
    for (int i = 0; i <= 2; ++i) {
      Apontar c = RegistoModelo(Elmnt, {4.0 * i, 0, z - 3}, {4.0 * i, 0, z});
      c.Texto[2] = "RC Column";
      c.Texto[4] = std::to_string(a).c_str();
      c.Ang = 15.0 * i;
      Junta(c);
    }
    for (int i = 0; i < 2; ++i) {
      Apontar v = RegistoModelo(Elmnt, {4.0 * i, 0, z}, {4.0 * i + 4, 0, z});
      v.Texto[2] = "RC Beam";
      v.Texto[4] = std::to_string(a).c_str();
      Junta(v);
      Apontar q = RegistoModelo(Cargas, v.Pontos1, v.Pontos2);
      q.Int[1] = -10 - 5 * i;
      q.Int[2] = -20;
      q.Int[3] = 4 * a;
      q.Int[4] = -3;
      q.Int[5] = 2 + a;
      q.Int[6] = 7 - 2 * i;
      Junta(q);
    }
  }
  Apontar p = RegistoModelo(Pontual, {8, 0, 6}, {8, 0, 6});
  p.Int[1] = 30;
  p.Int[3] = -50;
  p.Int[5] = 12;
  Junta(p);
  const Ponto l[5] = {{0, 0, 3}, {0, 3, 3}, {4, 3, 3}, {4, 0, 3}, {0, 0, 3}};
  for (int i = 0; i < 4; ++i) {
    Apontar r = RegistoModelo(Lajes, l[i], l[i + 1]);
    r.Calcular = false;
    r.Texto[1] = "L1";
    r.Int[6] = i == 0 ? 1 : 0;
    Junta(r);
  }
  Vista.AnguloH = 30;
  Vista.AnguloV = -20;
  EscalaDesenho = 60;
  Vista.DeslocamentoX = 560;
  Vista.DeslocamentoY = 500;
}

int PixelsDiferentes(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}
}  // namespace

TEST(RedesenhoReferencia, PorticoIgualAoGuardadoPixelAPixel) {
  Portico();
  QImage imagem;
  ProjectaPontos(imagem, 900, 600);
  if (qEnvironmentVariableIsSet("TRELIX_GRAVA_REFERENCIA")) {
    ASSERT_TRUE(imagem.save(Referencia));
    GTEST_SKIP() << "reference written";
  }
  QImage esperada(Referencia);
  ASSERT_FALSE(esperada.isNull()) << Referencia.toStdString();
  const int diferentes = PixelsDiferentes(imagem, esperada);
  if (diferentes != 0) imagem.save(QStringLiteral("vista_portico_obtida.png"));
  EXPECT_EQ(diferentes, 0) << "the picture differs; written to vista_portico_obtida.png";

  // The second redraw, from the kept text cells, is the same picture.
  QImage outra;
  ProjectaPontos(outra, 900, 600);
  EXPECT_EQ(PixelsDiferentes(outra, imagem), 0);
}
