// PNG and JPEG decoding straight through libpng and libjpeg. Each call keeps all its state to
// itself, so pictures decode on any thread at once (the map's page loader decodes on a worker
// while the main thread decodes too) without touching SDL's process-wide state. Private to the
// render module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

bool decodePng(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
               std::string& reason);
bool decodeJpeg(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                std::string& reason);

}  // namespace pc
