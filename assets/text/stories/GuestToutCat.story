left Mayor = MC
right Fiddle = GuestToutCat

[GuestToutCatIntro]
Fiddle: Good day, good Mayor, and how do you do? I'm Fiddle. I've come with a tune for you. | 안녕하시오, 촌장님. 날도 좋소. 가락이가 한 곡조 들고 왔소.
Mayor: Do you always talk in rhyme? | 늘 그렇게 가락을 붙여 말해요?
Fiddle: It started for fun, at a quarter to three. That was nine years ago. Somebody help me. | 장난으로 시작한 게 어언 구 년째. 멈추는 법 잊었으니 이를 어째.
Fiddle: Just give me a tap, and I'll play in the square, and customers come from everywhere. | 나를 톡 건드리면 한 판 놀고, 소리 듣고 손님들이 줄을 서고.
Mayor: Lovely! What do you charge? An orange? | 좋네요! 사례는 뭐로 드릴까요? 귤?
Fiddle: A crowd's all I ask, not a coin, nor an... oh, that was cruel. Stand back, here I go! | 구경꾼만 있으면 나는 족하오. 귤은 됐소, 얼쑤, 시작하오!
