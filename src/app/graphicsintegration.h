// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program paints every pixel with QPainter into Qt's raster backing store and never uses
// OpenGL. Left to themselves, Qt's platform plugins still set up an OpenGL stack for each
// window (GLX or EGL, the Mesa driver and its compiler, or the GPU's driver): tens of MiB and
// tens of milliseconds at start-up that buy nothing in a program that sits in the tray all day.
namespace GraphicsIntegration {

// Call once, before the application object is made. Asks the X11 plugin for no GL integration
// and the Wayland plugin for no client-buffer integration, unless the user has chosen either
// themselves (theirs win). Once the application object has made its platform plugin, the
// plugin settles on its choice and the variables set here are removed again, so that programs
// started from this one (the browser of the About button) get their own defaults.
void paintWithoutOpenGL();

} // namespace GraphicsIntegration
