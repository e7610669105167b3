// The target that owns the test programs' precompiled headers needs a source to compile.
