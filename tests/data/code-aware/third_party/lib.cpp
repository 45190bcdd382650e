// Bundled code with a tpyo that is not ours to fix.
