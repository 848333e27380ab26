#pragma once

// Where the laboratory's panels lie on the 640 x 350 raster, in pixels, both bounds included,
// and in text cells (rows and columns from 1, 8 x 14 pixels each) for what is printed.
namespace pendulums::lab_layout {

struct Box {
  int left, top, right, bottom;
};

inline constexpr Box tower{8, 14, 239, 293};
inline constexpr Box side{248, 14, 631, 293};  // the map, the portrait and the readout
inline constexpr Box map{296, 28, 615, 147};   // 40 cells of 8 pixels by 30 of 4
inline constexpr Box portrait{256, 196, 343, 277};
// Every link's angle over the last seconds, beside the portrait.
inline constexpr Box angleTrace{352, 196, 447, 277};
// Row 23, so that rows 24 and 25 stay on the surround for the break prompt.
inline constexpr Box keyBand{8, 308, 631, 321};
inline constexpr Box help{8, 14, 631, 293};

inline constexpr int mapCellWidth = 8, mapCellHeight = 4;

inline constexpr int titleRow = 1;
inline constexpr int mapTitleRow = 2;
inline constexpr int mapLabelColumn = 33;
inline constexpr int wLabelRow = 12;
inline constexpr int legendRow = 13;
inline constexpr int portraitTitleRow = 14;
inline constexpr int portraitScaleRow = 21;
inline constexpr int traceLabelColumn = 45;
inline constexpr int readoutColumn = 58;
inline constexpr int readoutRow = 14;
// The readout's lines end within the side panel: columns readoutColumn to 79.
inline constexpr int readoutWidth = (side.right + 1) / 8 - (readoutColumn - 1);
inline constexpr int keyRow = 23;

// The tower panel: its title on row 2, the tower under it and two rows of text at its foot; in
// the compare view two halves of 14 columns each, a column between them.
inline constexpr int towerTitleRow = 2;
inline constexpr Box towerArea{8, 28, 239, 265};
inline constexpr int towerTextRow = 20;  // and the row under it
inline constexpr int towerTextColumn = 2;
inline constexpr int towerTextWidth = 29;
inline constexpr Box towerHalf[2] = {{8, 28, 119, 265}, {128, 28, 239, 265}};
inline constexpr int towerHalfColumn[2] = {2, 17};
inline constexpr int towerHalfWidth = 14;
inline constexpr int towerDividerX = 123;

// The raster's pixels as the 4:3 display shows them: this much taller than wide.
inline constexpr double pixelAspect = (3.0 / 350) / (4.0 / 640);

}  // namespace pendulums::lab_layout
