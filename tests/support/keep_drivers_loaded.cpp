// Unloading the graphics driver makes what its globals hold look leaked. Keeping it loaded lets the leak check stay
// on, with no list of exceptions.
extern "C" int dlclose(void*) { return 0; }
