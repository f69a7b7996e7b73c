left Mayor = MC
right Stranger = MysteryMan
right Pelkin = Pelkin

[Intro1]
Stranger: You there! Yes, you with the kind face. How would you like a town? | 거기 자네! 그래, 인상 좋은 자네. 마을 하나 맡아 볼 텐가?
Mayor: A whole town? I only stopped to ask the way. | 마을을 통째로요? 저는 길만 여쭤보려던 건데요.
Stranger: And the way is up this hill. Come along! Brindlemoor is waiting. | 그 길이 바로 이 언덕 위라네. 가세! 브린들무어가 기다리네.

[Intro2]
Stranger: Behold, Brindlemoor! Stores, music, crowds as far as the eye can see! | 보게, 브린들무어일세! 가게와 음악, 끝없는 손님들!
Mayor: I can see some grass. | 풀밭은 잘 보이네요.
Pelkin: STEP RIGHT UP! FINEST GRASS IN THE COUNTY! Oh, hello, old May... | 자, 어서 오세요! 이 고장 최고의 풀밭! 어, 오셨어요, 옛 촌...
Stranger: Ahem! We have never met. I am a mysterious stranger. | 어흠! 우린 초면이라네. 나는 수수께끼 신사일세.
Stranger: It was all here once. Then the stores shut, and the lamps went out one by one. | 예전엔 다 있었다네. 가게가 닫히고 등불이 하나둘 꺼졌지.
? Let's light them again. | 그 등불, 다시 켜 봐요.
? Could I start with just one? | 하나부터 켜 봐도 될까요?
Stranger: Just what a mayor would say. Here is the sash. I happened to have it on me. | 촌장다운 대답이군. 어깨띠를 받게. 마침 주머니에 있었네.
Pelkin: You build a store, and I'll call the customers. They'll hear me, never fear! | 가게만 지으세요, 손님은 제가 부를게요! 안 들릴 리 없죠!
Mayor & Pelkin: Brindlemoor is open again! | 브린들무어, 다시 문 엽니다!
