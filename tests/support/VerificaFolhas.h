// Headless checks of drawn sheets: the boxes of a sheet's texts and the pairs that
// overlap; and, for a frame design, every drawn cross-section and hoop schedule
// against the bars the design laid.
#pragma once

#include "design_frames/core/Folhas.h"

#include <QString>
#include <vector>

// A text of a sheet with the box it covers, in sheet metres: as the DXF file sets
// it, a text of height 0.05 m standing on its point, centred on it across, each
// character taken 0.035 m wide.
struct TextoFolha {
  QString texto;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::vector<TextoFolha> TextosFolha(const FolhaDesenho& folha, ConvencaoFolha c = ConvencaoFolha::Portico);
// The pairs of texts of a sheet whose boxes overlap (by more than 1 mm both
// ways), each as "text A" / "text B" with the sheet number; a plane sweep, so a
// sheet of many texts costs little.
std::vector<QString> TextosSobrepostos(const FolhaDesenho& folha, ConvencaoFolha c = ConvencaoFolha::Portico);

// The texts of a sheet that a line of the drawing runs through (by more than 1 mm
// inside the text's box), each as "text" / the line's kind and ends, with the
// sheet number: outlines, bars, hoops, steel members and the circles of cut bars
// (a circle taken as its square); the ruling of tables and dimension lines aside.
std::vector<QString> TextosSobreLinhas(const FolhaDesenho& folha, ConvencaoFolha c = ConvencaoFolha::Portico);

// What of a sheet lies in its title's box as the file writes it (at the origin,
// 0.1 m high, a character 0.09 m wide): each text whose box in the file (from
// half its sheet width left of its point to 0.035 m a character right of it, 0.05
// m high) overlaps the title's by more than 1 mm both ways, and each drawn line
// (as TextosSobreLinhas takes them) entering it by more than 1 mm, with the sheet
// number and the title.
std::vector<QString> SobreTituloFolha(const FolhaDesenho& folha, ConvencaoFolha c = ConvencaoFolha::Portico);

// The sections and schedules of the frame design's sheets (FolhasDimensionamento)
// against the design bar list ListaArmaduras.
struct VerificacaoFolhas {
  int seccoes = 0;       // sections checked against the bars they cut
  int grupos = 0;        // group sections checked against a storey section of their group
  int estribosLaidos = 0, estribosListados = 0;  // hoops of the beams, and listed
  std::vector<QString> erros;
  std::vector<QString> vigasSemSeccao;  // beam bars with no section on any sheet
  // Of every sheet (the group sheet too): what lies over its title, the texts over
  // the drawing's lines and the texts over one another.
  std::vector<QString> sobreTitulo, textosSobreLinhas, textosSobrepostos;
  // Every concrete beam and column as "ends|label" (ends in mm in a fixed order,
  // label its Texto[5]), sorted: the same building numbers and groups the same.
  std::vector<std::string> rotulos;
};
// Each column section ("Colmn k (n)Story[..]", and its "Section at" beside it) and
// each beam section ("Beam .. (n)Story[..]") must draw and label, diameter by
// diameter, exactly the longitudinal bars that cross its cut inside bar n's
// concrete; each group section ("Colmn k") the bars of a storey section of group
// k; the hoop schedules of the beam sheets ("count f diameter L=..") every hoop
// laid in the beams, by diameter.
VerificacaoFolhas VerificaFolhasPortico();
