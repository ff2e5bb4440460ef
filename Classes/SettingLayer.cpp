/*
 * Makes the dialog as a plain autoreleased layer; both create overloads do the same.
 */
#include "SettingLayer.h"

#include "engine/core/Ref.h"

SettingLayer* SettingLayer::create() { return pc::makeAutoreleased<SettingLayer>(); }
SettingLayer* SettingLayer::create(LevelScene*) { return pc::makeAutoreleased<SettingLayer>(); }

bool SettingLayer::init() { return pc::Layer::init(); }
