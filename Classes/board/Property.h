// A field with a virtual getter and setter, declared in one line: the board's node classes
// expose every field this way so subclasses and tests can observe or override it.
//
//   GAME_PROPERTY(int, row, Row)   // int row; virtual int getRow() const; virtual void setRow(int)
#pragma once

#define GAME_PROPERTY(Type, field, Name)           \
 protected:                                        \
  Type field;                                      \
                                                   \
 public:                                           \
  virtual Type get##Name() const { return field; } \
  virtual void set##Name(Type value) { field = value; }
