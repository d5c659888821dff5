-- One kind of particle in a ParticleSystem (docs/text.md).
emitter = record "emitter"
