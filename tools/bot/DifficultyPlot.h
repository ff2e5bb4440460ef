// DifficultyPlot: the whole game's difficulty curve at a glance — win rate per level (with its
// 95 % interval) for each persona played, the design bands shaded, area boundaries marked,
// tutorial (T) and boost (B) levels labelled. Drawn with Cairo, as SVG and as PNG.
#pragma once

#include <string>
#include <vector>

#include "Report.h"
#include "Stats.h"

namespace bot {

bool drawDifficulty(const std::vector<LevelStats>& stats, const LevelLabels& labels,
                    const std::string& svgPath, const std::string& pngPath, std::string& error);

}  // namespace bot
