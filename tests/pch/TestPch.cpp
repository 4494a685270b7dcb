// The unit that carries the test programs' compiled header; it defines nothing.
