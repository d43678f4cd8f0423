#pragma once

struct Editor;

// Compiles the checked program and sends it (over USB-serial when a robot port is known,
// and always as sound). Every send needs a fresh grammar check.
void 通信_Click(Editor& ed);
