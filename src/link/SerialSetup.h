#pragma once

struct Editor;

// Prepares the robot port settings at start-up.
void InitSerialPort(Editor& ed);
