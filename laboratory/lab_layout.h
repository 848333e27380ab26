#pragma once

// Where the laboratory's panels lie on the 640 x 350 raster, in pixels, both bounds included,
// and in text cells (rows and columns from 1, 8 x 14 pixels each) for what is printed.
namespace pendulums::lab_layout {

struct Box {
  int left, top, right, bottom;
};

inline constexpr Box tower{8, 14, 239, 293};
inline constexpr Box side{248, 14, 631, 293};  // the map, the portrait and the readout
inline constexpr Box map{296, 28, 615, 117};   // 40 cells of 8 pixels by 30 of 3
inline constexpr Box portrait{256, 182, 343, 265};
// Every link's angle over the last seconds, beside the portrait.
inline constexpr Box angleTrace{352, 182, 447, 265};
// Row 23, so that rows 24 and 25 stay on the surround for the break prompt.
inline constexpr Box keyBand{8, 308, 631, 321};
inline constexpr Box help{8, 14, 631, 293};
// The help's title row, its lines under it and how to turn it on the box's last row, each from
// helpColumn to 79.
inline constexpr int helpTitleRow = 2;
inline constexpr int helpColumn = 4;

inline constexpr int mapCellWidth = 8, mapCellHeight = 3;

// The last text column inside the boxes that reach the raster's right side, and the title's last
// on the surround above them.
inline constexpr int lastColumn = (side.right + 1) / 8;

inline constexpr int titleRow = 1;
inline constexpr int mapTitleRow = 2;
inline constexpr int mapLabelColumn = 33;
// Left of the map, its a labels in rod lengths and under each its millimetres, rows 3 to 9.
inline constexpr int aHighRow = 3, aNameRow = 5, aMiddleRow = 6, aZeroRow = 9;
inline constexpr int wLabelRow = 10;
inline constexpr int hertzRow = 11;  // the w labels' frequencies
inline constexpr int legendRow = 12;
inline constexpr int portraitTitleRow = 13;
inline constexpr int portraitScaleRow = 20;
inline constexpr int traceLabelColumn = 45;
// The portrait's and the trace's titles and scales: the title over each box, the scales in
// portraitScaleRow and the row under it, from portraitScaleColumn to labelsLastColumn, the
// portrait's under it and the trace's under the trace, the portrait's up line across both.
inline constexpr int portraitTitleColumn = 33;
inline constexpr int portraitScaleColumn = 32;
inline constexpr int traceScaleColumn = 46;
inline constexpr int labelsLastColumn = 57;
inline constexpr int readoutColumn = 58;
inline constexpr int readoutRow = 13;  // to row 21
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
