// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the precompiled-header libraries (cmake/HcPrecompiled.cmake): a target needs
// a source to compile its header set with. It adds nothing to any program.
