#pragma once
// The three stages of the grammar check as plain computations over the grid model and the
// link table. Each fills a StageReport; the editor applies it (Grammar.h). A state the
// stage cannot go on from throws GrammarFault; the marks gathered before it stay in the
// report so that the caller can still show them.

#include <QString>
#include <cstdint>
#include <vector>

#include "compiler/LinkTable.h"

struct EditorState;

struct StageReport {
  QString text;            // caption of the message area
  uint32_t colour = 0;     // its back colour, 0x00BBGGRR
  std::vector<int> marks;  // cells of the icons that are to blink
  bool passed = true;
};

// Stage 0: every icon has the number of connections its kind needs and no dangling line.
// Expects the icons numbered 0..DrowPoint-1 without gaps.
void CheckConnections(const GridModel& s, StageReport& report);

// Stage 1: walks the flow chart from icon 0, fills rows 0..DrowPoint-1 of the link table
// and checks that every branch has Yes and No and that its sides meet at a merge.
void CheckBranches(const GridModel& s, LinkTable& table, StageReport& report);

// Stage 2: walks the link table and checks that loops and repeats are closed by their ends.
void CheckLoops(const LinkTable& table, StageReport& report);
