// Keeps the resource object library non-empty before any resource exists.
namespace { [[maybe_unused]] int gResourcesAnchor = 0; }
