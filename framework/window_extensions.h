#pragma once
#include <algorithm>
#include <vector>

namespace fw {

class Window;

// Behaviour another folder adds to a window class it does not own. An
// extension is a function that registers handlers on the window (W::On) and
// runs on every new instance right after the window's own AddHandlers and
// before its controls are created, so a handler it registers under a name the
// control table binds replaces or supplies the one the table reaches.
template <class W> using Extension = void (*)(W&);

// The extensions of one window class, in the order they were added.
template <class W> std::vector<Extension<W>>& ExtensionsOf()
{
    static std::vector<Extension<W>> extensions;
    return extensions;
}

// Adds an extension to every window of class W built from now on. Adding the
// same function again changes nothing, so registering twice is harmless.
template <class W> void Extend(Extension<W> extension)
{
    std::vector<Extension<W>>& extensions = ExtensionsOf<W>();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
        extensions.push_back(extension);
}

// Runs W's extensions on a window being built (Win<W> hands this to BuildAndOpen).
template <class W> void InstallExtensions(Window& window)
{
    for (Extension<W> extension : ExtensionsOf<W>())
        extension(static_cast<W&>(window));
}

} // namespace fw
